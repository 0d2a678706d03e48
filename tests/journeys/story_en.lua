require("support.first_nights").first("en")
