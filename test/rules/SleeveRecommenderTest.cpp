#include <gtest/gtest.h>

#include "fakes/FakePlatform.h"
#include "rules/SleeveRecommender.h"

namespace oriel {
namespace {

TEST(SleeveRecommender, TheFirstSensorTakesItsSleeveFromItsHeight) {
    struct Case {
        double height;
        int sleeve;
    };
    fakes::FakeDebugOutput debug;
    for (const Case& c : {Case{1.2, 11}, {1.11, 11}, {1.1, 18}, {1.0, 18}, {0.91, 18}, {0.9, 26}, {0.6, 26}}) {
        SleeveRecommender recommender;
        EXPECT_EQ(recommender.recommend(0, c.height, debug), c.sleeve) << c.height;
        EXPECT_DOUBLE_EQ(recommender.coneHeight(), recommender.coneSum()) << c.height;
    }
    EXPECT_EQ(sleeveText(5), "+5 deg");
    EXPECT_EQ(sleeveText(26), "+26 deg");
}

TEST(SleeveRecommender, LaterSensorsFollowTheRunningMeanOfTheConeHeights) {
    // Worked by hand. A sleeve tilts the cone by 1.3 x sin(sleeve - reference):
    //   white sensors (1-2, 5-6), reference 26:  +11 -0.3365, +18 -0.1809, +26 0
    //   black sensors (3-4),      reference 22.5: +5 -0.3909, +11 -0.2592, +18 -0.1020
    // S1 h 1.2 (above 1.1): +11, cone 0.8635; mean 0.8635
    // S2 h 1.2 white: cones 0.8635 1.0191 1.2    -> 0.8635 nearest, +11; sum 1.7270, mean 0.8635
    // S3 h 0.8 black: cones 0.4091 0.5408 0.6980 -> 0.6980 nearest, +18; sum 2.4251, mean 0.8084
    // S4 h 1.2 black: cones 0.8091 0.9408 1.0980 -> 0.8091 nearest, +5;  sum 3.2342, mean 0.8085
    // S5 h 1.0 white: cones 0.6635 0.8191 1.0    -> 0.8191 nearest, +18; sum 4.0532, mean 0.8106
    // S6 h 0.8 white: cones 0.4635 0.6191 0.8    -> 0.8 nearest,    +26; sum 4.8532, mean 0.8089
    const double heights[] = {1.2, 1.2, 0.8, 1.2, 1.0, 0.8};
    const int sleeves[] = {11, 11, 18, 5, 18, 26};
    const double means[] = {0.8635, 0.8635, 0.8084, 0.8085, 0.8106, 0.8089};
    fakes::FakeDebugOutput debug;
    SleeveRecommender recommender;
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(recommender.recommend(k, heights[k], debug), sleeves[k]) << "sensor " << k + 1;
        EXPECT_NEAR(recommender.coneHeight(), means[k], 1e-4) << "sensor " << k + 1;
    }
    EXPECT_NEAR(recommender.coneSum(), 4.8532, 1e-4);

    // Running again from sensor 1 starts a new mean.
    EXPECT_EQ(recommender.recommend(0, 0.9, debug), 26);
    EXPECT_DOUBLE_EQ(recommender.coneHeight(), 0.9);
}

TEST(SleeveRecommender, TheWorkingIsTraced) {
    fakes::FakeDebugOutput debug;
    SleeveRecommender recommender;
    recommender.recommend(0, 1.2, debug);
    recommender.recommend(1, 1.2, debug);
    const auto lines = debug.lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "\nSensor 1:\nMin Cone Height: 0.86\n\nNew Min Cone Height: 0.86\n");
    EXPECT_EQ(lines[1],
              "\nSensor 2:\n"
              "Sleeve: +11  Min Cone Height: 0.86  Offset: 0.00\n"
              "Sleeve: +18  Min Cone Height: 1.02  Offset: 0.16\n"
              "Sleeve: +26  Min Cone Height: 1.20  Offset: 0.34\n"
              "\nNew Min Cone Height: 0.86\n");
}

}  // namespace
}  // namespace oriel
