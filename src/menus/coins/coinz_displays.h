#pragma once

#include "platform/scene/component.h"

namespace vf {

class Label;

/// The coin button: the balance, the time until it is full and a bar. It collects refills as they fall due.
class CoinzButtonDisplay final : public Component {
public:
    static void Describe(Schema<CoinzButtonDisplay>& s);

private:
    void OnUpdate() override;
    /// The result is how much of the next coin has been waited for, from 0 to 1.
    float StepTimer();
    void FillBar(float share);

    Ref<Label> coinzText, timerText;
    Ref<Object> timerFill, timerMask;
    /// False once network time has denied a refill that the device's clock thought due.
    bool checkForCoinz = true;
};

/// Keeps the label of its object showing one kind of coinz.
class CoinzUIDisplay final : public Component {
public:
    enum class Kind { Bronze, Silver, Gold };

    static void Describe(Schema<CoinzUIDisplay>& s);

private:
    void OnStart() override { OnUpdate(); }
    void OnUpdate() override;

    Kind type = Kind::Bronze;
};

EnumNames Describe(CoinzUIDisplay::Kind);

}  // namespace vf
