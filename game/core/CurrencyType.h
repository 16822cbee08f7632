#pragma once
// The two currencies prices are paid in.
namespace orbitwing {

enum class CurrencyType : int {
    GOLD = 1,     // earned in battle
    CRYSTAL = 2,  // the premium currency
};

}  // namespace orbitwing
