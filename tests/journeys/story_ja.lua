require("support.first_nights").first("ja")
