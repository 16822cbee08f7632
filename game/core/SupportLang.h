#pragma once
// Languages the texts exist in, numbered by the platform's language codes.
namespace orbitwing {

enum class SupportLang : int {
    EN = 10,  // English
    VI = 39,  // Vietnamese
};

}  // namespace orbitwing
