require("support.first_nights").third("ja")
