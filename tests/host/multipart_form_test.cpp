#include "host/multipart_form.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace vf::host {
namespace {

struct Case {
    std::string contentType;
    std::string body;
    std::optional<std::string> q;
};

TEST(FormField, FindsTheFieldInTheFormsThatClientsSend) {
    const std::string type = "multipart/form-data; boundary=------------------------3f2a";
    const std::string line = "--------------------------3f2a";
    const std::string part = line + "\r\nContent-Disposition: form-data; name=\"q\"\r\n\r\n";
    const Case cases[] = {
        {type, part + "SGVsbG8=\r\n" + line + "--\r\n", "SGVsbG8="},
        {type, part + "\r\n" + line + "--\r\n", ""},
        {type, "a preamble\r\n" + part + "x\r\n" + line + "--", "x"},
        // The value may hold a line that only starts like the boundary.
        {type, part + "a\r\n--b\r\n" + line + "--\r\n", "a\r\n--b"},
        {"Multipart/Form-Data; Boundary=\"b\"", "--b\r\ncontent-disposition: form-data; NAME=q\r\n\r\nv\r\n--b--", "v"},
        {type,
         line + "\r\nContent-Disposition: form-data; name=\"other\"; filename=\"q\"\r\n\r\nno\r\n" + part + "yes\r\n" +
             line + "--\r\n",
         "yes"},
        {type, part + "first\r\n" + part + "second\r\n" + line + "--\r\n", "first"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormField(c.contentType, c.body, "q"), c.q) << c.body;
}

TEST(FormField, GivesNothingForWhatIsNotAWholeFormWithTheField) {
    const std::string part = "--b\r\nContent-Disposition: form-data; name=\"q\"\r\n\r\nvalue";
    const Case cases[] = {
        {"application/x-www-form-urlencoded", "q=value", std::nullopt},
        {"multipart/form-data", part + "\r\n--b--", std::nullopt},
        {"multipart/form-data; boundary=", part + "\r\n--b--", std::nullopt},
        {"multipart/form-data; boundary=c", part + "\r\n--b--", std::nullopt},
        {"multipart/form-data; boundary=b", part, std::nullopt},
        {"multipart/form-data; boundary=b", "--b\r\nContent-Disposition: form-data; name=\"q\"", std::nullopt},
        {"multipart/form-data; boundary=b", "--b\r\nContent-Disposition: form-data; name=\"qq\"\r\n\r\nv\r\n--b--",
         std::nullopt},
        {"multipart/form-data; boundary=b", "", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(FormField(c.contentType, c.body, "q"), c.q) << c.contentType << c.body;
}

}  // namespace
}  // namespace vf::host
