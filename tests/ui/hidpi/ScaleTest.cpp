// The game's windows on a screen of twice the pixel density (a desktop scale of 200%). Qt takes the scale
// from the environment once, when the program starts, so these tests are a program of their own, run with
// QT_SCALE_FACTOR=2. What the windows look like at the usual scale comes from the game's own layout: the
// windows are laid out in the game's coordinates, and at scale 2 each of them must be exactly twice as
// large on the screen, with every caption still fitting and every picture drawn from its sharp twin.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QFontMetrics>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "LayoutFit.h"
#include "WindowedGame.h"
#include "core/Game.h"
#include "engine/RecordingDialogs.h"
#include "ui/GameUi.h"
#include "ui/PictureCache.h"
#include "ui/kinds/CaptionButton.h"
#include "ui/kinds/ElementView.h"

namespace zorb::ui {
namespace {

constexpr int kScale = 2;

QRect area(const Rect& r) {
    return {r.left, r.top, r.width, r.height};
}

QRect times(const QRect& r, int factor) {
    return {r.left() * factor, r.top() * factor, r.width() * factor, r.height() * factor};
}

// Where the game puts an element in its window's client area: its own place, inside the panels around it.
QRect gamePlace(const Element& element) {
    QRect place = area(element.rect());
    for (const Element* panel = element.parent(); panel != nullptr; panel = panel->parent()) {
        place.translate(panel->rect().left, panel->rect().top);
    }
    return place;
}

// Where a widget is drawn in the client area, in the screen's own pixels.
QRect screenPlace(const QWidget* widget, const QWidget* client) {
    const qreal ratio = widget->devicePixelRatioF();
    const QPoint at = widget->mapTo(client, QPoint(0, 0));
    return {qRound(at.x() * ratio), qRound(at.y() * ratio), qRound(widget->width() * ratio),
            qRound(widget->height() * ratio)};
}

bool near(const QRect& a, const QRect& b) {
    return std::abs(a.left() - b.left()) <= 1 && std::abs(a.top() - b.top()) <= 1 &&
           std::abs(a.right() - b.right()) <= 1 && std::abs(a.bottom() - b.bottom()) <= 1;
}

std::string shown(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.left()).arg(r.top()).arg(r.width()).arg(r.height()).toStdString();
}

// The whole caption of a label or a push button can be read in the widget's place and type.
void expectCaptionFits(QWidget* widget) {
    if (auto* button = dynamic_cast<CaptionButton*>(widget)) {
        const QFontMetrics metrics(button->font());
        for (const QString& line : button->lines()) {
            EXPECT_LE(metrics.horizontalAdvance(line), button->width()) << line.toStdString();
        }
        // Two lines of the game's type are a pixel taller than its buttons, and may touch the bevel.
        EXPECT_LE(metrics.height() * button->lines().size(), button->height() + 1);
    } else if (auto* label = qobject_cast<QLabel*>(widget); label != nullptr && !label->text().isEmpty()) {
        const QFontMetrics metrics(label->font());
        if (label->wordWrap()) {
            const QRect lines = metrics.boundingRect(QRect(0, 0, label->width(), 1 << 20),
                                                     Qt::TextWordWrap | label->alignment(), label->text());
            EXPECT_LE(lines.height(), label->height()) << label->text().toStdString();
            EXPECT_LE(lines.width(), label->width()) << label->text().toStdString();
        } else {
            EXPECT_LE(metrics.horizontalAdvance(label->text()), label->width()) << label->text().toStdString();
        }
    } else if (auto* push = qobject_cast<QPushButton*>(widget); push != nullptr) {
        EXPECT_LE(QFontMetrics(push->font()).horizontalAdvance(push->text()), push->width())
            << push->text().toStdString();
    }
}

// How far apart two pictures of the same size are: the mean difference of their colours over the pixels
// that `mask` covers.
double difference(const QImage& a, const QImage& b, const QImage& mask) {
    double sum = 0;
    int counted = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (qAlpha(mask.pixel(x, y)) < 255) {
                continue;
            }
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
            ++counted;
        }
    }
    return counted == 0 ? 0 : sum / (3.0 * counted);
}

// A game in its windows on the doubled screen, its pictures read from `folder`.
class ScaledGame : public ::testing::Test {
protected:
    explicit ScaledGame(bool withArt)
        : folder_(withArt ? QStringLiteral(ZORBATIK_BUILD_DIR) : own_.path()), ui_(&dialogs_, folder_) {}

    void SetUp() override {
        ASSERT_TRUE(own_.isValid());
        ASSERT_EQ(qApp->devicePixelRatio(), kScale) << "run with QT_SCALE_FACTOR=2";
        ui_.onQuit = [] {};
        ui_.start();
    }

    Game& game() { return ui_.game(); }
    QWidget* window(const char* name) { return ui_.windows().windowWidget(game().window(name)); }
    QWidget* widget(const char* path) { return ui_.windows().widget(game().element(path)); }
    QWidget* client(const char* window) {
        QWidget* top = this->window(window);
        return top == nullptr ? nullptr : top->findChild<QWidget*>(QStringLiteral("client"));
    }
    void click(const char* path) {
        QWidget* target = widget(path);
        ASSERT_NE(target, nullptr) << path;
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(6, 6));
    }
    void startPlaying() {
        typeInto(widget("Form28.Edit1"), QStringLiteral("Вася"));
        click("Form28.Label9");
        ASSERT_TRUE(game().window("Form1").visible());
    }

    // The window drawn at twice its size, and every element shown in it in its doubled place, whole inside the
    // window and the panel that holds it, with its caption fitting.
    void expectDoubledLayout(const char* name) {
        SCOPED_TRACE(name);
        const Window& model = game().window(name);
        QWidget* area = client(name);
        ASSERT_NE(area, nullptr);
        const QPixmap picture = area->grab();
        EXPECT_EQ(picture.devicePixelRatio(), kScale);
        const QSize size = QSize(model.rect().width, model.rect().height) * kScale;
        EXPECT_EQ(picture.size(), size);
        const QRect whole(QPoint(0, 0), size);
        QWidget* top = window(name);
        EXPECT_EQ(top->width(), model.rect().width);
        EXPECT_EQ(top->grab().size(), top->size() * kScale);
        int checked = 0;
        for (const auto& element : model.elements()) {
            QWidget* widget = ui_.windows().widget(*element);
            if (widget == nullptr || !onScreen(*element) || !widget->isVisibleTo(area)) {
                continue;
            }
            SCOPED_TRACE(element->name());
            ++checked;
            const QRect expected = times(gamePlace(*element), kScale);
            const QRect place = screenPlace(widget, area);
            if (element->kind() == ElementKind::Label && place.height() > expected.height()) {
                // A caption that needs more lines than its place has grows downward where nothing is below.
                EXPECT_TRUE(near(place.adjusted(0, 0, 0, expected.height() - place.height()), expected))
                    << shown(place) << " instead of " << shown(expected);
            } else {
                EXPECT_TRUE(near(place, expected)) << shown(place) << " instead of " << shown(expected);
            }
            EXPECT_TRUE(whole.contains(place)) << "cut off by the window: " << shown(place);
            if (QWidget* holder = widget->parentWidget(); holder != area) {
                EXPECT_TRUE(QRect(QPoint(0, 0), screenPlace(holder, area).size())
                                .contains(place.translated(-screenPlace(holder, area).topLeft())))
                    << "cut off by its panel: " << shown(place);
            }
            expectCaptionFits(widget);
        }
        EXPECT_GT(checked, 0);
    }

    // Every picture shown in the window is its sharp twin, and the screen shows it so: what the widget draws
    // is nearer to the twin than to the ordinary picture blown up.
    void expectSharpPictures(const char* name) {
        SCOPED_TRACE(name);
        for (const auto& element : game().window(name).elements()) {
            QWidget* widget = ui_.windows().widget(*element);
            const QString path = picturePath(*element, folder_);
            if (widget == nullptr || element->kind() != ElementKind::Image || path.isEmpty() ||
                !widget->isVisible() || !widget->isEnabled()) {
                continue;
            }
            SCOPED_TRACE(element->name());
            const QImage ordinary(path);
            const QImage twin(sharpTwin(path));
            ASSERT_FALSE(ordinary.isNull());
            ASSERT_EQ(twin.size(), ordinary.size() * 2);

            const QImage picture = elementPicture(*element, folder_, widget->devicePixelRatioF());
            EXPECT_EQ(picture.devicePixelRatio(), 2);
            EXPECT_EQ(picture.size(), ordinary.size() * 2);

            const QImage drawn = widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
            ASSERT_EQ(drawn.size(), widget->size() * kScale);
            const QImage sharp = twin.convertToFormat(QImage::Format_ARGB32)
                                     .scaled(drawn.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            const QImage blownUp = ordinary.convertToFormat(QImage::Format_ARGB32)
                                       .scaled(drawn.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            const double fromSharp = difference(drawn, sharp, sharp);
            EXPECT_LT(fromSharp, difference(drawn, blownUp, sharp)) << "drawn from the ordinary picture";
            if (twin.size() == drawn.size()) {
                EXPECT_LT(fromSharp, 1.0) << "the twin pixel for pixel";
            }
        }
    }

    QTemporaryDir own_;
    RecordingDialogs dialogs_;
    QString folder_;
    GameUi ui_;
};

// With the game's own pictures, drawn by the build.
class DoubledScreen : public ScaledGame {
protected:
    DoubledScreen() : ScaledGame(true) {}
};

TEST_F(DoubledScreen, TheSettingsWindowIsTwiceAsLargeAndSharp) {
    expectDoubledLayout("Form28");
    expectSharpPictures("Form28");
}

TEST_F(DoubledScreen, TheMainScreenIsTwiceAsLargeAndSharp) {
    startPlaying();
    expectDoubledLayout("Form1");
    expectSharpPictures("Form1");
}

TEST_F(DoubledScreen, TheShopAndItsListsAreTwiceAsLarge) {
    startPlaying();
    click("Form1.Label31");  // "Компьютер"
    ASSERT_TRUE(game().window("Form2").visible());
    expectDoubledLayout("Form2");
    expectSharpPictures("Form2");

    click("Form2.Label2");   // "Процессор"
    click("Form2.Label24");  // "Intel Pentium"
    auto* models = qobject_cast<QListWidget*>(widget("Form2.ListBox1"));
    ASSERT_NE(models, nullptr);
    ASSERT_TRUE(models->isVisible());
    expectDoubledLayout("Form2");
    EXPECT_EQ(models->visualItemRect(models->item(1)).top() - models->visualItemRect(models->item(0)).top(), 13)
        << "the game's list rows keep their 13 points of height, twice as many pixels";
}

TEST_F(DoubledScreen, TheCasinoAndItsRouletteAreTwiceAsLargeAndSharp) {
    startPlaying();
    click("Form1.Label22");  // "Казино"
    ASSERT_TRUE(game().window("Form30").visible());
    expectDoubledLayout("Form30");
    expectSharpPictures("Form30");

    game().state.fishki = 100;
    click("Form30.Label2");  // "Американская рулетка": the table and the wheel
    ASSERT_EQ(game().state.proverkacasino, 1);
    expectDoubledLayout("Form30");
    expectSharpPictures("Form30");
}

// At twice the pixel density the type is laid out anew at other sizes: every window still shows its texts
// whole, in their own type and beside each other, as at the usual scale.
// The desktop's own chart window: drawn sharp at twice the size, its texts whole, the pointer read in the game's
// coordinates.
TEST_F(DoubledScreen, TheHistoryChartIsDrawnAtTwiceTheSize) {
    startPlaying();
    for (int day = 0; day < 60; ++day) {
        game().state.d = 100 + day * day;
        game().state.day = day % 30;
        game().state.mesiac = day / 30;
        game().history.record(game().state);
    }
    auto* menu = window("Form1")->findChild<QMenu*>(QStringLiteral("history"));
    ASSERT_NE(menu, nullptr);
    menu->actions().at(0)->trigger();
    QWidget* shown = ui_.windows().historyWindow();
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(shown));
    auto* chart = shown->findChild<QWidget*>(QStringLiteral("historyChart"));
    ASSERT_NE(chart, nullptr);
    const QImage image = chart->grab().toImage();
    EXPECT_EQ(image.devicePixelRatio(), kScale);
    EXPECT_EQ(image.width(), chart->width() * kScale);
    int line = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            line += (image.pixel(x, y) & 0xFFFFFF) == 0x000080 ? 1 : 0;
        }
    }
    EXPECT_GT(line, chart->width() * kScale) << "the line drawn at its doubled width";
    for (auto* label : shown->findChildren<QLabel*>()) {
        EXPECT_LE(label->sizeHint().width(), label->width()) << label->text().toStdString();
    }
    moveOver(chart, QPoint(chart->width() - 2, chart->height() / 2));
    auto* reading = shown->findChild<QLabel*>(QStringLiteral("historyReading"));
    EXPECT_EQ(reading->text(), QStringLiteral("30.02.2000: Деньги — 3\u00A0581"));
}

class DoubledScreenTexts : public DoubledScreen {
protected:
    fit::Tour tour() { return fit::measuredTour(ui_); }
};

TEST_F(DoubledScreenTexts, TheSettingsWindowInEveryState) {
    tour().settings();
}

TEST_F(DoubledScreenTexts, EveryWindow) {
    startPlaying();
    tour().everyWindow();
}

TEST_F(DoubledScreenTexts, ThePanelsThatThePointerOrAChosenRowFills) {
    startPlaying();
    tour().pointedAndChosen();
}

TEST_F(DoubledScreenTexts, TheShopsMenusAndModelLists) {
    startPlaying();
    tour().shop();
}

TEST_F(DoubledScreenTexts, TheInformationPanelsViews) {
    startPlaying();
    tour().informationPanel();
}

TEST_F(DoubledScreenTexts, TheMainScreensStatusBlock) {
    startPlaying();
    tour().statusBlock();
}

TEST_F(DoubledScreenTexts, TheLevelScreensStatuses) {
    startPlaying();
    tour().levels();
}

TEST_F(DoubledScreenTexts, TheStatisticsWithLongCompanyNames) {
    startPlaying();
    tour().statistics(fit::kLongCompanyNames);
}

// The rows of a picture that hold dark ink (text): the first and the last, or -1 for none.
std::pair<int, int> inkRows(const QImage& picture) {
    int first = -1;
    int last = -1;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (qGray(picture.pixel(x, y)) < 100) {
                first = first < 0 ? y : first;
                last = y;
                break;
            }
        }
    }
    return {first, last};
}

// The type is the game's, in points, so it grows with the window: a caption's letters are twice as tall on
// the screen as the same label drawn at the usual scale.
TEST_F(DoubledScreen, CaptionsAreDrawnInTheGamesTypeAtTwiceTheSize) {
    startPlaying();
    struct Case {
        const char* path;
        int points;
    };
    for (const Case& c : {Case{"Form1.Label1", 10}, Case{"Form1.Label4", 8}, Case{"Form1.Label29", 8}}) {
        SCOPED_TRACE(c.path);
        auto* label = qobject_cast<QLabel*>(widget(c.path));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->font().pointSize(), c.points);

        QImage usual(label->size(), QImage::Format_ARGB32);
        usual.fill(Qt::white);
        label->render(&usual);
        const auto [top, bottom] = inkRows(usual);
        const auto [scaledTop, scaledBottom] = inkRows(label->grab().toImage());
        ASSERT_GE(top, 0) << "no text drawn";
        ASSERT_GE(scaledTop, 0) << "no text drawn";
        EXPECT_NEAR(scaledBottom - scaledTop + 1, (bottom - top + 1) * kScale, 2);
        EXPECT_NEAR(scaledTop, top * kScale, 2);
    }
}

// The built-in picture of the about screen has its twin in the program too.
TEST_F(DoubledScreen, TheBuiltInPictureHasItsTwin) {
    const QImage ordinary(QStringLiteral(":/embedded/about.png"));
    const QImage twin(QStringLiteral(":/embedded/about@2x.png"));
    ASSERT_FALSE(ordinary.isNull());
    EXPECT_EQ(twin.size(), ordinary.size() * 2);
    EXPECT_EQ(PictureCache::instance().picture(QStringLiteral(":/embedded/about.png"), kScale).devicePixelRatio(), 2);
}

// Every picture the build draws has a twin of exactly twice its size beside it.
TEST(DrawnPictures, EveryPictureHasATwinOfTwiceItsSize) {
    const QDir build(QStringLiteral(ZORBATIK_BUILD_DIR));
    QStringList pictures{build.filePath(QStringLiteral("my!.jpg"))};
    for (const char* folder : {"Pictures", "pictures", "embedded"}) {
        QDirIterator files(build.filePath(QString::fromLatin1(folder)), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString file = files.next();
            if (!file.contains(QStringLiteral("@2x"))) {
                pictures.append(file);
            }
        }
    }
    ASSERT_GT(pictures.size(), 1) << "the build drew no pictures";
    for (const QString& file : pictures) {
        SCOPED_TRACE(file.toStdString());
        const QSize size = QImageReader(file).size();
        ASSERT_TRUE(size.isValid());
        EXPECT_EQ(QImageReader(sharpTwin(file)).size(), size * 2);
    }
}

// ---------------------------------------------------------------------------------------------------------
// Either file of a picture may be missing or broken: the game shows what it has and stays usable.

struct FileCase {
    const char* name;
    bool ordinary;     // the picture itself is there
    const char* twin;  // what the twin's file holds: nothing, a picture or broken bytes
    QColor expected;   // the colour shown; invalid for the drawn stand-in of a button
    qreal ratio;       // the device pixel ratio of the picture shown
};

void PrintTo(const FileCase& c, std::ostream* out) {
    *out << c.name;
}

constexpr const char* kNoFile = nullptr;
constexpr const char* kPicture = "picture";
constexpr const char* kBroken = "broken";

class DoubledScreenPictureFiles : public ScaledGame, public ::testing::WithParamInterface<FileCase> {
protected:
    DoubledScreenPictureFiles() : ScaledGame(false) {}
};

TEST_P(DoubledScreenPictureFiles, TheButtonShowsWhatThereIsAndStillWorks) {
    const FileCase& c = GetParam();
    // The start button's picture, at the size of its element, red; its twin green.
    const Element& start = game().element("Form28.Image1");
    const QString path = picturePath(start, folder_);
    const QSize size(start.rect().width, start.rect().height);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    if (c.ordinary) {
        QImage red(size, QImage::Format_RGB32);
        red.fill(Qt::red);
        ASSERT_TRUE(red.save(path, "PNG"));
    }
    if (c.twin == kPicture) {
        QImage green(size * 2, QImage::Format_RGB32);
        green.fill(Qt::green);
        ASSERT_TRUE(green.save(sharpTwin(path), "PNG"));
    } else if (c.twin == kBroken) {
        QFile broken(sharpTwin(path));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("GIF89a not a picture");
    }

    QWidget* button = widget("Form28.Image1");
    const QImage drawn = button->grab().toImage();
    ASSERT_EQ(drawn.size(), size * kScale) << "the button keeps its place";
    const QColor centre = drawn.pixelColor(drawn.width() / 2, drawn.height() / 2);
    if (c.expected.isValid()) {
        EXPECT_EQ(centre, c.expected);
        const QImage picture = elementPicture(start, folder_, button->devicePixelRatioF());
        EXPECT_EQ(picture.devicePixelRatio(), c.ratio);
        EXPECT_EQ(picture.deviceIndependentSize(), QSizeF(size));
    } else {
        EXPECT_NE(centre, drawn.pixelColor(0, 0)) << "a button shape drawn in place of the picture";
    }

    click("Form28.Image1");
    EXPECT_EQ(dialogs_.messages, std::vector<std::string>{"Вы не ввели имя"}) << "the button answers";
}

INSTANTIATE_TEST_SUITE_P(
    EitherFileMissing, DoubledScreenPictureFiles,
    ::testing::Values(FileCase{"both", true, kPicture, Qt::green, 2},
                      FileCase{"onlyThePicture", true, kNoFile, Qt::red, 1},
                      FileCase{"onlyTheTwin", false, kPicture, Qt::green, 2},
                      FileCase{"aBrokenTwin", true, kBroken, Qt::red, 1},
                      FileCase{"neither", false, kNoFile, QColor(), 0}),
    [](const ::testing::TestParamInfo<FileCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zorb::ui

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");  // never a window on the developer's screen
    }
    if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR")) {
        qputenv("QT_SCALE_FACTOR", "2");
    }
    QApplication app(argc, argv);
    zorb::ui::configureApplication();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
