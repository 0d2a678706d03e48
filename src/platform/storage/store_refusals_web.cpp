#include <emscripten/emscripten.h>

#include "platform/storage/files.h"

namespace vf {
namespace {

// Counted by the page's keeper of the data folder (data_folder_web.js) as its syncs fail and succeed.
EM_JS(int, PageStoreRefusals, (), { return Module['storeRefusals'] || 0; });

}  // namespace

int StoreRefusals() { return PageStoreRefusals(); }

}  // namespace vf
