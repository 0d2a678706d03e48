require("support.first_nights").second("ja")
