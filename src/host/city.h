#pragma once
// Main-city refresh: the host builds the city through the system's showCityScene entry and
// refreshes the built city through its updateMainCity entry.
namespace host {

class MainCity {
public:
    virtual ~MainCity() = default;
    // Builds the city scene (one city at a time).
    virtual void OpenMainCity() = 0;
    // Refreshes the built city; nothing when no city is built.
    virtual void UpdateMainCity() = 0;
    virtual void UpdateMainCityFunctionOpened() = 0;
};

}  // namespace host
