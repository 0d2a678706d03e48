#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string_view>

#include "platform/net/sql.h"

namespace vf::host {

/// The longest cloud copy that is stored. A save with every song played packs into a small fraction of it.
inline constexpr size_t kMaxCloudCopyBytes = size_t{2} << 20;

enum class Endpoint { MainBoard, ArcadeBoard, CloudLoad, ScoreWrite, CloudSave };

enum class Action { ReadMainBoard, ReadArcadeBoard, ReadCloudCopy, StoreMainScore, StoreArcadeScore, StoreCloudCopy };

/// What a client's SQL text asks for. The text itself goes no further.
struct Statement {
    Action action;
    std::map<std::string_view, SqlValue> values;  ///< By column name, and "limit".
};

/// Nothing unless the whole text has one of the endpoint's shapes and every value is within its bounds.
std::optional<Statement> MatchStatement(Endpoint endpoint, std::string_view text);

}  // namespace vf::host
