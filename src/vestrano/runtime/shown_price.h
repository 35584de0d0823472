#pragma once
// Prices and purses compared as the player reads them. A price may carry a fraction (a
// discount of 20 % on 333 is 266.40000000000003 in binary); both sides are taken at the 14
// significant digits the labels show (numberText, read back), so a purse that shows the same
// figure as the price is enough, and an amount left over shows as the difference of the two.
namespace vestrano {

// The value as its label shows it: numberText read back (0 for what is no finite number).
double shownValue(double value);

// The purse covers the price: the purse as shown is not below the price as shown.
bool coversPrice(double purse, double price);

// What is left of the purse once the price is paid, as shown.
double leftAfterPrice(double purse, double price);

}  // namespace vestrano
