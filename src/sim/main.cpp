#include <iostream>

int main() {
    std::cout << "vestrano-sim\n";
    return 0;
}
