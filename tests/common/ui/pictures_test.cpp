#include "common/ui/pictures.h"

#include "common/ui/form.h"
#include "common/ui/theme.h"
#include "tests/driver/clerk.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QtTest/QTest>

namespace {

TEST(Pictures, EveryOneThatTheSourcesNameHasAStandIn) {
    prepare_application();
    // What is asked of the installation alone needs none.
    const QRegularExpression named(R"re((?<!installed_picture\()"([a-z]\w*\.(bmp|gif|ico|jpg|png))")re",
                                   QRegularExpression::CaseInsensitiveOption);
    int names = 0;
    for (const QString folder : {"common", "inventory", "launcher"}) {
        QDirIterator sources(source_path(folder), {"*.cpp", "*.h"}, QDir::Files,
                             QDirIterator::Subdirectories);
        while (sources.hasNext()) {
            QFile source(sources.next());
            ASSERT_TRUE(source.open(QIODevice::ReadOnly));
            // The pattern runs over the raw text, so a name quoted in a comment is checked too,
            // and a repeated name counts again.
            for (const auto& match : named.globalMatch(QString::fromUtf8(source.readAll()))) {
                EXPECT_FALSE(picture(match.captured(1)).pixmap(22).isNull())
                    << match.captured(1).toStdString();
                ++names;
            }
        }
    }
    // Guards against a walk that finds no sources or names, in which case the loops would pass
    // without checking anything.
    EXPECT_GT(names, 100);
}

// Every user of the company may write the root: a picture folder that is a link, or one swapped for a link
// once it was listed, shows nothing of where the link points.
TEST(Pictures, AreReadFromThePictureFoldersThemselvesNeverThroughALink) {
    prepare_application();
    const ScratchFolder root, elsewhere;
    const auto picture_in = [](const QString& folder, QColor colour) {
        QDir().mkpath(folder);
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(colour);
        ASSERT_TRUE(image.save(folder + "/vur_combo_on.bmp", "BMP"));
    };
    picture_in(root.filePath("bmp"), Qt::blue);
    picture_in(elsewhere.path(), Qt::red);
    const auto colour = [] { return installed_picture("VUR_COMBO_ON.BMP").toImage().pixelColor(0, 0); };

    use_pictures_of(root.path());
    EXPECT_EQ(colour(), Qt::blue);
    ASSERT_TRUE(QFile::rename(root.filePath("bmp"), root.filePath("aparte")));
    ASSERT_TRUE(QFile::link(elsewhere.path(), root.filePath("bmp")));
    // The link now leads to the red picture, so blue shows that it was not followed. The folder is
    // judged afresh only by the next use_pictures_of.
    EXPECT_EQ(colour(), Qt::blue);

    use_pictures_of(root.path());
    EXPECT_TRUE(installed_picture("vur_combo_on.bmp").isNull());
    use_pictures_of(root.filePath("none"));
}

class InstalledPictures : public testing::Test {
protected:
    // The files are written and the root is chosen before the form asks for its faces. Their
    // letter case differs on purpose from the names asked for, and "vur_bs_cancelar.bmp" is left
    // out so that one button keeps its text.
    InstalledPictures() {
        install("BMP_FC/VUR_BS_GRABAR.BMP", Qt::red);
        install("BMP_FC/vur_bs_grabar_.bmp", Qt::green);
        install("bmp/vur_combo_on.bmp", Qt::blue);
        install("bmp/Vur_Combo_Off.bmp", Qt::yellow);
        use_pictures_of(root.path());
        clerk.start([this] {
            prepare_application();
            Form form(nullptr, {.name = "form"});
            form.add_to_body(
                {new TextBox("box", 5), new Button("combo", combo_face("Elegir")),
                 new Button("save", hover_face("&Grabar", "vur_bs_grabar.bmp"), [this] { ++saves; }),
                 new Button("cancel", hover_face("&Cancelar", "vur_bs_cancelar.bmp"))});
            return form.exec();
        });
    }
    ~InstalledPictures() override { use_pictures_of(root.filePath("none")); }

    void install(const QString& name, QColor colour) {
        QDir(root.path()).mkpath(name.section('/', 0, 0));
        QImage image(90, 40, QImage::Format_RGB32);
        image.fill(colour);
        ASSERT_TRUE(image.save(root.filePath(name), "BMP"));
    }

    /// The colour of a button whose whole picture shows.
    QColor face(const QString& button) {
        const QImage shown = clerk.find(button)->grab().toImage();
        // Half of a 90 × 40 picture is 45 × 20, so the points 42 and 17 away from the centre lie
        // about three pixels inside opposite corners. A cut or shifted picture would make them
        // differ.
        const QPoint centre = shown.rect().center();
        EXPECT_EQ(shown.pixel(centre - QPoint(42, 17)), shown.pixel(centre + QPoint(42, 17)));
        return shown.pixelColor(centre);
    }

    void point_at(const QString& name) {
        const QWidget* control = clerk.find(name);
        clerk.act([control] {
            QTest::mouseMove(control->window()->windowHandle(),
                             control->mapTo(control->window(), QPoint(8, 8)));
        });
    }

    ScratchFolder root;
    int saves = 0;
    Clerk clerk;
};

TEST_F(InstalledPictures, AHoverPairFollowsTheLastEventAndKeepsItsAccessKey) {
    point_at("box");
    EXPECT_EQ(face("save"), Qt::red);
    // Two Tabs lead from the box past the combo to "save", whose focus brings up the green
    // picture. Moving the pointer in and out then turns it red although the focus has stayed, so
    // the later event wins.
    clerk.type("\t\t");
    EXPECT_EQ(face("save"), Qt::green);
    point_at("save");
    point_at("box");
    EXPECT_EQ(face("save"), Qt::red);
    clerk.type("\t");
    point_at("save");
    EXPECT_EQ(face("save"), Qt::green);

    clerk.press(Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(clerk.text("save"), "");
    EXPECT_EQ(clerk.text("cancel"), "&Cancelar");
}

TEST_F(InstalledPictures, AComboPairShowsWhetherItsLookupCanBeUsed) {
    auto* combo = clerk.find<Button>("combo");
    EXPECT_EQ(face("combo"), Qt::blue);
    combo->set_dimmed(true);
    // The pointer over a dimmed button must not bring the usable picture back.
    point_at("combo");
    EXPECT_EQ(face("combo"), Qt::yellow);
    combo->set_dimmed(false);
    EXPECT_EQ(face("combo"), Qt::blue);
    combo->setEnabled(false);
    point_at("box");
    EXPECT_EQ(face("combo"), Qt::yellow);
}

} // namespace
