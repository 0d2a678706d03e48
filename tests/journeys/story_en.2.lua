require("support.first_nights").second("en")
