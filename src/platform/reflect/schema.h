#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <tuple>
#include <type_traits>

#include "platform/reflect/containers.h"
#include "platform/reflect/type.h"

namespace vf {

/// Builds a `T` from a value. Throws `LoadError`.
template <class T>
T FromValue(const Value& value, Object* holder = nullptr) {
    T item{};
    TypeOf<T>().Read(&item, value, holder);
    return item;
}

template <class T>
Value ToValue(const T& item) {
    return TypeOf<T>().Write(&item);
}

/// What a component, record or static facade fills in from its `static void Describe(Schema<T>& s)`. Define that in
/// the source file, so that only one file pays for compiling it.
template <class T>
class Schema {
public:
    explicit Schema(Type& type) : type(type) {}

    /// The name in scenes and saved files, where it is not the class's own.
    void Name(std::string name) { type.name = std::move(name); }

    /// Takes over everything that a base class describes.
    template <class B>
    void Base() {
        const auto upcast = [](void* owner) -> void* { return static_cast<B*>(static_cast<T*>(owner)); };
        reflect::Inherit(type, TypeOf<B>(), upcast);
    }

    /// Takes over everything that a part describes, for a controller that stands for its parts. `find` is the member
    /// function that gives the part. Where names clash, the first holds.
    template <auto find>
    void Part() {
        using P = std::remove_reference_t<std::invoke_result_t<decltype(find), T&>>;
        reflect::Inherit(type, TypeOf<P>(), [](void* owner) -> void* { return &(static_cast<T*>(owner)->*find)(); });
    }

    template <class M, class C>
    void Field(std::string name, M C::*member) {
        AddField<M>(std::move(name), false, [member](void* owner) { return &(static_cast<T*>(owner)->*member); });
    }

    /// A field of a member struct, under a name of its own: `s.Field("speedMod", &Manager::scroll, &Scroll::speed)`.
    template <class G, class C, class M>
    void Field(std::string name, G C::*group, M G::*member) {
        AddField<M>(std::move(name), false, [=](void* owner) { return &(static_cast<T*>(owner)->*group.*member); });
    }

    /// A static field.
    template <class M>
    void Field(std::string name, M* variable) {
        AddField<M>(std::move(name), true, [variable](void*) { return variable; });
    }

    /// A computed field, from member functions, static functions or lambdas (which take `T&` or, if static, nothing).
    template <class Getter, class Setter = std::nullptr_t>
    void Property(std::string name, Getter getter, Setter setter = nullptr) {
        constexpr bool kStatic = std::is_invocable_v<Getter>;
        using M = std::remove_cvref_t<decltype(Call<kStatic>(getter, nullptr))>;
        FieldInfo field{std::move(name), &TypeOf<M>, kStatic};
        field.get = [getter](void* owner) { return ToValue<M>(Call<kStatic>(getter, owner)); };
        if constexpr (!std::is_null_pointer_v<Setter>) {
            field.set = [setter](void* owner, const Value& value, Object* holder) {
                Call<kStatic>(setter, owner, FromValue<M>(value, holder));
            };
        }
        type.fields.push_back(std::move(field));
    }

    template <class R, class C, class... Args>
    void Operation(std::string name, R (C::*function)(Args...)) {
        AddOperation<false, R, Args...>(std::move(name), function);
    }
    template <class R, class C, class... Args>
    void Operation(std::string name, R (C::*function)(Args...) const) {
        AddOperation<false, R, Args...>(std::move(name), function);
    }
    /// A static operation.
    template <class R, class... Args>
    void Operation(std::string name, R (*function)(Args...)) {
        AddOperation<true, R, Args...>(std::move(name), function);
    }
    /// A static operation from a lambda without captures, through the function pointer that it turns into.
    template <class Lambda>
    requires std::is_class_v<Lambda> && requires(Lambda lambda) { +lambda; }
    void Operation(std::string name, Lambda lambda) { Operation(std::move(name), +lambda); }

private:
    /// What an argument is held in while the operation runs.
    template <class A>
    using Stored = std::conditional_t<std::same_as<A, std::string_view>, std::string, std::remove_cvref_t<A>>;

    template <bool kStatic, class F, class... Args>
    static decltype(auto) Call(const F& function, void* owner, Args&&... args) {
        if constexpr (kStatic) {
            return function(std::forward<Args>(args)...);
        } else {
            return std::invoke(function, *static_cast<T*>(owner), std::forward<Args>(args)...);
        }
    }

    template <class M>
    void AddField(std::string name, bool isStatic, std::function<void*(void*)> address) {
        type.fields.push_back({std::move(name), &TypeOf<M>, isStatic, std::move(address)});
    }

    template <bool kStatic, class R, class... Args, class F>
    void AddOperation(std::string name, F function) {
        auto invoke = [function](void* owner, [[maybe_unused]] std::span<const Value> given,
                                 [[maybe_unused]] Object* holder) -> Value {
            [[maybe_unused]] size_t next = 0;
            std::tuple<Stored<Args>...> arguments{
                (next < given.size() ? FromValue<Stored<Args>>(given[next++], holder) : Stored<Args>{})...};
            const auto call = [&](auto&... each) -> decltype(auto) { return Call<kStatic>(function, owner, each...); };
            if constexpr (std::is_void_v<R>) {
                return std::apply(call, arguments), Value();
            } else {
                return ToValue(Stored<R>(std::apply(call, arguments)));
            }
        };
        type.operations.push_back({std::move(name), kStatic, std::move(invoke)});
    }

    Type& type;
};

/// A fixed array is written as a list of exactly its length.
template <class E, size_t N>
struct Codec<std::array<E, N>> {
    static std::array<E, N> Read(const Value& value, Object* holder) {
        if (value.AsList().size() != N) value.Fail("expected a list of " + std::to_string(N));
        std::array<E, N> array{};
        for (size_t i = 0; i < N; ++i) TypeOf<E>().Read(&array[i], value.AsList()[i], holder);
        return array;
    }
    static Value Write(const std::array<E, N>& array) {
        Value list = Value::List();
        for (const E& element : array) list.Add(ToValue(element));
        return list;
    }
};

namespace reflect {

template <class T>
constexpr std::optional<Type::Kind> kScalarKind = std::same_as<T, bool>          ? Type::Kind::Bool
                                                  : std::same_as<T, int32_t>     ? Type::Kind::Int
                                                  : std::same_as<T, int64_t>     ? Type::Kind::Long
                                                  : std::same_as<T, float>       ? Type::Kind::Float
                                                  : std::same_as<T, double>      ? Type::Kind::Double
                                                  : std::same_as<T, std::string> ? std::optional(Type::Kind::Text)
                                                                                 : std::nullopt;

template <class T>
void DescribeLeaf(Type& type) {
    type.kind = Type::Kind::Leaf;
    type.read = [](void* item, const Value& v, Object* holder) { *static_cast<T*>(item) = Codec<T>::Read(v, holder); };
    type.write = [](const void* item) -> Value { return Codec<T>::Write(*static_cast<const T*>(item)); };
    // A codec may name the record that its type refers to, so that paths can lead through it.
    if constexpr (requires(T item) { Codec<T>::Target(item); }) {
        using Target = std::remove_cvref_t<decltype(*Codec<T>::Target(std::declval<T>()))>;
        type.element = &TypeOf<Target>;
        type.each = [](void* item, const Type::Visitor& visit) {
            if (const Target* target = Codec<T>::Target(*static_cast<T*>(item)))
                visit(nullptr, const_cast<Target*>(target));
        };
    }
}

template <class T>
void DescribeContainer(Type& type) {
    using C = Container<T>;
    type.kind = C::kKind;
    type.element = &TypeOf<typename C::Element>;
    if constexpr (MapLike<T>) type.key = &TypeOf<typename C::Key>;
    type.each = [](void* container, const Type::Visitor& visit) { C::Each(*static_cast<T*>(container), visit); };
    type.clear = [](void* container) { C::Clear(*static_cast<T*>(container)); };
    if constexpr (!std::is_pointer_v<T>)
        type.add = [](void* container, const Type::Visitor& fill) { C::Add(*static_cast<T*>(container), fill); };
}

template <class T>
Type MakeType() {
    Type type{.name = NameOf(typeid(T))};
    if constexpr (kScalarKind<T>.has_value()) {
        type.kind = *kScalarKind<T>;
    } else if constexpr (requires { &Codec<T>::Write; }) {
        DescribeLeaf<T>(type);
    } else if constexpr (std::is_enum_v<T>) {
        static_assert(sizeof(T) == sizeof(int32_t));
        type.kind = Type::Kind::Enum;
        if constexpr (requires { Describe(T{}); }) type.enumerators = Describe(T{});
    } else if constexpr (requires { Container<T>::kKind; }) {
        DescribeContainer<T>(type);
    } else {
        Schema<T> schema(type);
        T::Describe(schema);
    }
    return type;
}

}  // namespace reflect

template <class T>
const Type& TypeOf() {
    static const Type type = reflect::MakeType<T>();
    return type;
}

}  // namespace vf
