/*
 * Encodes fields as a multipart form and reads them back with the host's own parser, so that both
 * ends agree on the format.
 */
#include "platform/net/form_body.h"

#include <string>

#include <gtest/gtest.h>

#include "host/multipart_form.h"

namespace vf {
namespace {

TEST(EncodeForm, TheHostReadsBackEveryValueByteForByte) {
    const std::string stem = "------------------------versefall";
    // The last two values imitate delimiter lines, so a boundary chosen without regard to the
    // values could cut them short. The binary value is given its length because it starts with a
    // zero byte.
    const std::vector<FormField> fields = {{"q", "SGVsbG8+/w=="},
                                           {"empty", ""},
                                           {"lines", "a\r\n--b\r\n\r\nc\n"},
                                           {"binary", std::string("\0\xFF\x01", 3)},
                                           {"tricky", "--" + stem + "--\r\n"},
                                           {"trickier", "\r\n--" + stem + "0\r\n"}};
    const FormBody form = EncodeForm(fields);
    for (const FormField& field : fields)
        EXPECT_EQ(host::FormField(form.contentType, form.bytes, field.name), field.value) << field.name;
    // A missing field is nullopt, which differs from the present but empty value above.
    EXPECT_EQ(host::FormField(EncodeForm({}).contentType, EncodeForm({}).bytes, "q"), std::nullopt);
}

}  // namespace
}  // namespace vf
