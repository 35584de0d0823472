#pragma once
// What the other features use of the guild war: the way in from the my-guild screen's war
// button. Before the war's opening day on this server it tells how many days remain (a red
// prompt); from then on it asks for the war state, whose reply opens the rewards, the sign-up
// or the battlefield.
namespace vestrano {

void openGuildWar();

}  // namespace vestrano
