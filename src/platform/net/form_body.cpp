/*
 * Builds a multipart body by first settling on a boundary that occurs in no field's name or value,
 * then writing every field behind a copy of it.
 */
#include "platform/net/form_body.h"

#include <algorithm>

#include <fmt/core.h>

namespace vf {
namespace {

constexpr std::string_view kBoundaryStem = "------------------------versefall";

bool Holds(const std::vector<FormField>& fields, const std::string& boundary) {
    return std::ranges::any_of(fields, [&](const FormField& field) {
        return field.name.find(boundary) != std::string::npos || field.value.find(boundary) != std::string::npos;
    });
}

}  // namespace

FormBody EncodeForm(const std::vector<FormField>& fields) {
    std::string boundary(kBoundaryStem);
    // The bare stem is tried first, then the stem with 0, 1, 2 and so on behind it. A value that
    // holds the stem followed by 0 rules out the first two, and the boundary ends in 1.
    for (int tries = 0; Holds(fields, boundary); ++tries) boundary = fmt::format("{}{}", kBoundaryStem, tries);

    FormBody form{.contentType = "multipart/form-data; boundary=" + boundary};
    for (const FormField& field : fields)
        form.bytes += fmt::format("--{}\r\nContent-Disposition: form-data; name=\"{}\"\r\n\r\n{}\r\n", boundary,
                                  field.name, field.value);
    form.bytes += fmt::format("--{}--\r\n", boundary);
    return form;
}

}  // namespace vf
