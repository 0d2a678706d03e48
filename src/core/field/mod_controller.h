#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace vf {

class GameManager;

/// A change of one note-field modifier, due on a beat.
struct ModEntry {
    static void Describe(Schema<ModEntry>& s);

    float fTime = 0;  ///< The beat on which it starts.
    float fLen = 0;   ///< Beats; 0 for at once.
    std::string sName;
    float fValue = 0;
    int ease = 1;  ///< The number of an `Ease`.
};

/// Runs the song's modifier changes as their beats come, strictly in the order of its list.
class ModController final : public Component {
public:
    static void Describe(Schema<ModController>& s);

    /// These append to the list.
    void mod(float beat, float length, std::string name, float value, int ease);
    void set(float beat, std::string name, float value);
    void SortTables();
    /// Starts an entry now, or with `skip` jumps to its end. A name that is no modifier's does nothing.
    void RunMod(const ModEntry& entry, bool skip);

    void SetScroll(float multiplier);
    /// Holds the field at an absolute speed, whatever the entries ask for, until `ResetScroll`.
    void ForceScroll(float speed);
    void ResetScroll();

    /// The seconds that `count` beats take at `bpm`, or at the present tempo.
    static float beats(float count, float bpm = -1);

private:
    /// It is ready before anything that queues on it.
    int Order() const override { return -100; }
    void OnUpdate() override;
    float* ValueNamed(const std::string& name);

    Ref<GameManager> gm;
    std::vector<ModEntry> modList;
    int curMod = 0;
    std::map<const float*, TweenHandle> tweens;
    bool forcedScroll = false;
    float speedModMult = 1, lastSpeedModMult = 1;
};

}  // namespace vf
