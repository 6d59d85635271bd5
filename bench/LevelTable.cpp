// SPDX-License-Identifier: MIT
#include "support/Simulation.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

// Prints the mean pairs won by each level against each level in two-player games on a 6 x 6
// board: kartix_levels [games per pairing, 1000 by default].
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int games = argc > 1 ? std::atoi(argv[1]) : 1000;

    std::printf("mean pairs of the row's level (first player) against the column's, %d games "
                "each, 18 pairs a game\n\n| level |",
                games);
    for (int column = 1; column <= 4; ++column)
        std::printf(" %d |", column);
    std::printf("\n|---|---|---|---|---|\n");
    for (int row = 1; row <= 4; ++row) {
        std::printf("| %d |", row);
        for (int column = 1; column <= 4; ++column) {
            // Half the games with each level starting, so the first move is no advantage.
            long total = 0;
            for (int g = 0; g < games; ++g) {
                const bool rowFirst = g % 2 == 0;
                const ComputerGame game{
                    1, rowFirst ? std::vector{row, column} : std::vector{column, row},
                    static_cast<unsigned>(g + 1)};
                const std::vector<int> scores = PlayComputerGame(game);
                if (scores.size() == 2)
                    total += scores[rowFirst ? 0 : 1];
            }
            std::printf(" %.2f |", static_cast<double>(total) / games);
        }
        std::printf("\n");
    }
    return 0;
}
