/*
 * Turns reads and writes of scores and cloud saves into HTTP requests and hands the replies to
 * callbacks. A public method builds the query text at once and gives a routine to `StartRequest`,
 * which runs it on a component of the scene. The routine waits in `ReplyTo`, logs what came, with
 * secrets withheld, and calls back. Writing a score and both cloud methods need a token, and
 * without one they call back with a failure before they return; reading a board needs none.
 */
#include "results/online/sql_handler.h"

#include <initializer_list>
#include <utility>

#include <fmt/core.h>

#include "platform/assets/product_settings.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/codec/base64.h"
#include "platform/codec/crypto.h"
#include "platform/net/http_request.h"
#include "platform/reflect/schema.h"
#include "platform/scene/component.h"
#include "progress/save/save_manager.h"
#include "progress/wardrobe/wardrobe.h"
#include "results/online/sql_queries.h"

namespace vf {
namespace {

// The reply must equal this to the letter; even a line break after it counts as a failure.
constexpr std::string_view kSuccess = "success";
constexpr std::string_view kWithheld = "...";

/// A board's rows are laid out as text within a frame, so a faulty host must not fill them with megabytes.
constexpr HttpLimits kBoardLimits{.maxReplyBytes = 16 << 10};

constexpr std::string_view kMainBoardPath = "/sql/ahethe6.php";
constexpr std::string_view kArcadeBoardPath = "/sql/ahethe4.php";
constexpr std::string_view kCloudLoadPath = "/sql/ahethe1.php";
constexpr std::string_view kWritePath = "/sql/gfdgfgs.php";
constexpr std::string_view kCloudSavePath = "/sql/lkjlkjh.php";

/// The address of the last request.
std::string connectionString;

/// Carries the requests of one scene, which end with it.
class SQLHandlerRef final : public Component {};

void StartRequest(Routine request) {
    static Ref<SQLHandlerRef> sqlHandlerRef;
    // The component goes with its scene, after which the reference tests as empty and the next
    // request makes a new one.
    if (!sqlHandlerRef) sqlHandlerRef = Object::Create("SQLHandlerRef").Add<SQLHandlerRef>();
    sqlHandlerRef->Start(std::move(request));
}

bool IsSignedIn() {
    if (!SaveManager::HasAuthToken()) Log::Info("Could not find SaveManager auth token");
    return SaveManager::HasAuthToken();
}

void LogQuery(std::string_view query) {
    // Goes by the first word in capitals, and calls whatever is neither of the two a read.
    const std::string_view kind = query.starts_with("INSERT")   ? "Write"
                                  : query.starts_with("UPDATE") ? "Update"
                                                                : "Read";
    Log::Info("{} query: {}", kind, Replace(query, SQLHandler::GetId(), kWithheld));
}

/// `text` with each of the secrets, and the query text that carries them, put as `kWithheld`.
std::string Withheld(std::string text, std::initializer_list<std::string_view> secrets) {
    for (const std::string_view secret : secrets)
        if (!secret.empty()) text = Replace(text, secret, kWithheld);
    return text;
}

/// Logs the address, with the query text withheld when it carries the player's id.
std::string AddressOf(std::string_view path, std::string_view query = {}) {
    connectionString = ProductSettings::Text("web_origin") += path;
    if (!query.empty()) connectionString += "?" + EncodeQuery(query);
    // The id is looked for in the plain query, because it is Base64 text and encoding for an
    // address may change its `+`, `/` and `=`. For the same reason the log line drops the encoded
    // query as a whole.
    const bool secret = Contains(query, SQLHandler::GetId());
    Log::Info("{}", secret ? Withheld(connectionString, {EncodeQuery(query)}) : connectionString);
    return connectionString;
}

/// A failed request still gives whatever text arrived.
Task<std::string> ReplyTo(HttpRequest request, std::string_view errand) {
    // Waits at least one frame, even for a request that is done at once, so a reply does not reach
    // the callback in the frame that asked. `errand` is a view kept across these waits, so it must
    // outlive the task; the callers pass literals.
    do co_await NextFrame();
    while (!request.Done());
    if (!request.Error().empty()) Log::Warn("There was an error {}: {}", errand, request.Error());
    co_return request.Text();
}

// Takes the query by value, since the routine runs on after its caller has returned; `path` may be
// a view because it points at a constant. A failed request is not told apart here: the callback
// gets the lines of whatever text arrived.
Routine ReadHighScores(std::string query, std::string_view path, SQLHandler::ReadCallback callback) {
    LogQuery(query);
    const std::string reply =
        co_await ReplyTo(HttpRequest::Get(AddressOf(path, query), kBoardLimits), "getting the high score");
    Log::Info("{}", reply);
    const std::vector<std::string_view> lines = Split(reply, '\n');
    // The views point into `reply`, which ends with this routine, so the callback is given strings
    // of their own.
    callback(std::vector<std::string>(lines.begin(), lines.end()));
}

Routine Write(std::string query, std::string songDiffCode, SQLHandler::WriteCallback callback) {
    LogQuery(query);
    const std::string reply =
        co_await ReplyTo(HttpRequest::Post(AddressOf(kWritePath, query)), "posting the high score");
    // An error page may quote the request.
    Log::Info("{} {}", songDiffCode, Withheld(reply, {EncodeQuery(query), SQLHandler::GetId()}));
    // The text alone decides about success, so a request that failed halfway counts as a failed
    // write. The key goes back with it to tell the caller which record is meant.
    callback(songDiffCode, reply == kSuccess);
}

// The query travels in the form field `q`, and the address carries none. It is not logged here,
// since `CloudSave` has already logged a form of it without the id and the data.
Routine SendCloudCopy(std::string query, std::string blob, SQLHandler::CloudSaveCallback callback) {
    const std::vector<FormField> form{{"q", EncodeQuery(query)}};
    const std::string reply =
        co_await ReplyTo(HttpRequest::Post(AddressOf(kCloudSavePath), form), "posting the high score");
    Log::Info("{}", Withheld(reply, {form[0].value, blob, SQLHandler::GetId()}));
    callback(reply == kSuccess);
}

Routine FetchCloudCopy(std::string query, SQLHandler::CloudLoadCallback callback) {
    LogQuery(query);
    const std::string reply =
        co_await ReplyTo(HttpRequest::Get(AddressOf(kCloudLoadPath, query)), "getting the cloud load data");
    // The reply is the save itself, so only its length is told.
    Log::Info("Received {} bytes", reply.size());
    // Also called after a failed request, with the text that arrived, which may be empty.
    // `std::nullopt` is kept for a player without a token.
    callback(reply);
}

}  // namespace

void SQLHandler::Describe(Schema<SQLHandler>& s) {
    // A script finds the replies in the log.
    static constexpr auto kIgnore = [](const auto&...) {};
    s.Field("connectionString", &connectionString);
    s.Operation("GetId", &GetId);
    s.Operation("ReadQMHighScores", [](std::string_view song, int difficulty, int limit) {
        ReadQMHighScores(song, difficulty, limit, kIgnore);
    });
    s.Operation("ReadBXHighScores", [](std::string_view song, int difficulty, int limit) {
        ReadBXHighScores(song, difficulty, limit, kIgnore);
    });
    s.Operation("WriteQM", [](const SongRecord& record, std::string_view song, int difficulty) {
        WriteQM(record, song, difficulty, kIgnore);
    });
    s.Operation("WriteBX", [](const BrelRecord& record, std::string_view song, int difficulty) {
        WriteBX(record, song, difficulty, kIgnore);
    });
    s.Operation("CloudSave",
                [](std::string_view data, bool hasCloudSaved) { CloudSave(data, hasCloudSaved, kIgnore); });
    s.Operation("CloudLoad", [] { CloudLoad(kIgnore); });
}

void SQLHandler::ReadQMHighScores(std::string_view songCode, int difficulty, int limit, ReadCallback callback) {
    // The query is built before the routine starts, so `songCode` need not outlive this call.
    const std::string query = ConstructQMHighScoresReadQuery(songCode, difficulty, limit);
    StartRequest(ReadHighScores(query, kMainBoardPath, std::move(callback)));
}

void SQLHandler::ReadBXHighScores(std::string_view songCode, int difficulty, int limit, ReadCallback callback) {
    const std::string query = ConstructBXHighScoresReadQuery(songCode, difficulty, limit);
    StartRequest(ReadHighScores(query, kArcadeBoardPath, std::move(callback)));
}

void SQLHandler::WriteQM(const SongRecord& newRecord, std::string_view songCode, int difficulty,
                         WriteCallback callback) {
    // Worked out before the check for a token, so that a refusal names its record too.
    // `ScoreUploader` finds the record by this key, so it has to match the one in `songRecords`.
    const std::string key = SongRecord::Key(songCode, Difficulty{difficulty});
    if (!IsSignedIn()) return callback(key, false);

    // "Conqueror" is not sent as it stands: `Wardrobe::ConquerorTitle` gives the text to put in
    // its place.
    const std::string title = Wardrobe::Title() == "Conqueror" ? Wardrobe::ConquerorTitle() : Wardrobe::Title();
    const std::string query =
        ConstructQMWriteQuery({GetId(), songCode, difficulty}, SaveManager::save.Username, title, newRecord);
    StartRequest(Write(query, key, std::move(callback)));
}

void SQLHandler::WriteBX(const BrelRecord& newRecord, std::string_view songCode, int difficulty,
                         WriteCallback callback) {
    // A course goes by its code alone, while a song has its difficulty added: "abc" with
    // difficulty 2 gives "abc2". The uploader looks this key up in `brelRecords`.
    const std::string key =
        Contains(songCode, "course") ? std::string(songCode) : fmt::format("{}{}", songCode, difficulty);
    if (!IsSignedIn()) return callback(key, false);

    const std::string query =
        ConstructBXWriteQuery({GetId(), songCode, difficulty}, SaveManager::save.Username, newRecord);
    StartRequest(Write(query, key, std::move(callback)));
}

void SQLHandler::CloudSave(std::string_view compressedData, bool hasCloudSaved, CloudSaveCallback callback) {
    if (!IsSignedIn()) return callback(false);

    LogQuery(ConstructCloudSaveQuery(kWithheld, kWithheld, hasCloudSaved));
    // The routine gets its own copy of the data, because the view may end before the reply comes,
    // and the data is needed then to withhold it from the log.
    StartRequest(SendCloudCopy(ConstructCloudSaveQuery(GetId(), compressedData, hasCloudSaved),
                               std::string(compressedData), std::move(callback)));
}

void SQLHandler::CloudLoad(CloudLoadCallback callback) {
    if (!IsSignedIn()) return callback(std::nullopt);

    StartRequest(FetchCloudCopy(ConstructCloudLoadQuery(GetId()), std::move(callback)));
}

// The same salt and token give the same id, so it is worked out anew on each call and not stored.
// Changing the salt, the order of the two or the encoding would give players a new id, different
// from the one their earlier rows were sent with. An empty token gives an id as well, so the
// callers that need a player check `IsSignedIn` first.
std::string SQLHandler::GetId() {
    return EncodeBase64(Sha3Digest(ProductSettings::Text("player_id_salt") + SaveManager::save.authToken));
}

}  // namespace vf
