/*
 * Drives the real windows through the states of fit::Tour and expects the measurement at each stop
 * to report no problem. Each test gets a fresh tour over the fixture's ui_, and all but the
 * settings test call startPlaying first.
 */
#include <gtest/gtest.h>

#include "LayoutFit.h"
#include "WindowedGame.h"

namespace zorb::ui {
namespace {

class LayoutFitTest : public WindowedGame {
protected:
    fit::Tour tour() { return fit::measuredTour(ui_); }
};

TEST_F(LayoutFitTest, TheSettingsWindowShowsItsTextsWholeInEveryState) {
    // No startPlaying here: the tour itself types the name and clicks through the settings from
    // their starting state.
    tour().settings();
}

TEST_F(LayoutFitTest, EveryWindowShowsItsTextsWholeInTheirOwnType) {
    startPlaying(QStringLiteral("Вася"));
    tour().everyWindow();
}

TEST_F(LayoutFitTest, EveryPanelThatThePointerOrAChosenRowFillsShowsItsTextsWhole) {
    startPlaying(QStringLiteral("Вася"));
    tour().pointedAndChosen();
}

TEST_F(LayoutFitTest, TheShopShowsEveryMenuAndModelListWhole) {
    startPlaying(QStringLiteral("Вася"));
    tour().shop();
}

TEST_F(LayoutFitTest, TheInformationPanelShowsEveryViewWhole) {
    startPlaying(QStringLiteral("Вася"));
    tour().informationPanel();
}

TEST_F(LayoutFitTest, TheMainScreensStatusBlockShowsEveryStatusAndJobWhole) {
    startPlaying(QStringLiteral("Вася"));
    tour().statusBlock();
}

TEST_F(LayoutFitTest, TheLevelScreenShowsEveryLevelsStatusesWholeInOneType) {
    startPlaying(QStringLiteral("Вася"));
    tour().levels();
}

TEST_F(LayoutFitTest, TheStatisticsShowTheirTextsWholeBesideLongCompanyNames) {
    startPlaying(QStringLiteral("Вася"));
    // The last name exceeds the list's width, which passes because kShrunkOnPurpose lists
    // Form26.ListBox1.
    tour().statistics(fit::kLongCompanyNames);
}

}  // namespace
}  // namespace zorb::ui
