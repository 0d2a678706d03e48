#pragma once

#include <string>
#include <vector>

#include "platform/net/http_request.h"

namespace vf {

/// A multipart/form-data body and the Content-Type that names its boundary.
struct FormBody {
    std::string contentType;
    std::string bytes;
};

/// Lays the fields out as a form, each value byte for byte, with a boundary that none of them holds.
FormBody EncodeForm(const std::vector<FormField>& fields);

}  // namespace vf
