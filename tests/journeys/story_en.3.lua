require("support.first_nights").third("en")
