/*
 * Tests the adding of companies and years and the deletion of companies, each of which copies
 * whole folders and then changes the register. The two disks at the top take the place of the real
 * file system while they live: one fails a single call, the other swaps a file for a link in the
 * middle of the work. The tests then compare the folder tree and the register with what they were
 * before. An operation counts as done once the register has changed; until then it must leave no
 * trace.
 */
#include "launcher/rules/deletion.h"
#include "platform/dbf/file.h"
#include "platform/dbf/folder_lock.h"
#include "tests/launcher/installation.h"

namespace {

using namespace testing;
namespace os = dbf::os;

/// While it lives, the disk is full for one call: the one with that number.
class FailingDisk : public os::FileSystem {
public:
    explicit FailingDisk(int call) : left_(call) { os::stand_in = this; }
    ~FailingDisk() override { os::stand_in = nullptr; }

    // The failing call takes left_ from 0 to -1, so a negative value tells that it was reached.
    bool has_failed() const { return left_ < 0; }

private:
    using Path = std::filesystem::path;

    // For a disk made with 2, two calls pass, the third throws and all later ones pass again. What
    // the work does to tidy up therefore meets a working disk.
    os::FileSystem& next() {
        if (left_-- == 0) throw os::Error(os::Fault::full);
        return os::native_file_system();
    }
    std::unique_ptr<os::File> open(const Path& path, os::Mode mode) override {
        return next().open(path, mode);
    }
    void rename(const Path& from, const Path& to) override { next().rename(from, to); }
    // Neither removing nor looking up an entry is counted, so these never fail. Reads and writes
    // on a file already opened are not counted either.
    void remove(const Path& path) override { os::native_file_system().remove(path); }
    void flush_folder(const Path& folder) override { next().flush_folder(folder); }
    os::Entry entry(const Path& path) override { return os::native_file_system().entry(path); }

    int left_;
};

/// While it lives, the first open of a file of that name meets it swapped for a link to `target`: another
/// user of the folder did it after the copy listed the folder and before the copy read the file.
class SwappingDisk : public os::FileSystem {
public:
    SwappingDisk(std::string name, QString target) : name_(std::move(name)), target_(std::move(target)) {
        os::stand_in = this;
    }
    ~SwappingDisk() override { os::stand_in = nullptr; }

    bool has_swapped() const { return swapped_; }

private:
    using Path = std::filesystem::path;

    std::unique_ptr<os::File> open(const Path& path, os::Mode mode) override {
        // Only the first open under that name is tampered with. swapped_ turns true only if the
        // file was both removed and replaced by the link, so a test can tell that the swap really
        // took place.
        if (!swapped_ && path.filename() == name_) {
            const QString file = QString::fromStdU16String(path.u16string());
            swapped_ = QFile::remove(file) && QFile::link(target_, file);
        }
        return os::native_file_system().open(path, mode);
    }
    void rename(const Path& from, const Path& to) override { os::native_file_system().rename(from, to); }
    void remove(const Path& path) override { os::native_file_system().remove(path); }
    void flush_folder(const Path& folder) override { os::native_file_system().flush_folder(folder); }
    os::Entry entry(const Path& path) override { return os::native_file_system().entry(path); }

    std::string name_;
    QString target_;
    bool swapped_ = false;
};

class FolderWork : public Installation {
protected:
    /// Fails each call to the disk in turn, until the work gets as far as the register.
    void expect_no_trace_of_failures(const std::function<void()>& work) {
        const auto before = tree();
        const QStringList registered = records();
        int call = 0;
        // The loop ends at the first failing call that comes too late to keep the register from
        // changing. The disk lives for one round only, so the tree is always compared on the real
        // file system.
        for (; records() == registered; ++call) {
            ASSERT_EQ(tree(), before) << "after failing call " << call - 1;
            const FailingDisk disk(call);
            try {
                work();
                // Work that returns quietly must have met the failure or changed the register. If
                // neither held, the loop would never end.
                ASSERT_TRUE(disk.has_failed() || records() != registered);
            } catch (const Failure& failure) {
                EXPECT_THAT(failure.text(), HasText(root_folder));
            }
        }
        // Guards against work that hardly touches the disk through this layer, for which the loop
        // would prove little.
        EXPECT_GT(call, 10);
    }

    /// Leaves the template what a new year needs, for the tests that copy it hundreds of times.
    void trim_template() {
        const QStringList needed{"PEL-VURV", "IN_TRANS", "IN_GLOSA", "IN_NTRAN", "CN_TC", "CN_UFV"};
        // The name is compared up to its first dot, so a table stays together with its index, and
        // the program is kept too.
        for (const QFileInfo& file : QDir(path("FILES")).entryInfoList(QDir::Files)) {
            if (!needed.contains(file.baseName())) QFile::remove(file.filePath());
        }
    }

    static auto fails_naming(const QString& text) {
        return Throws<Failure>(Property(&Failure::text, HasText(text)));
    }
};

} // namespace

TEST_F(FolderWork, TheFourTypesGiveTheirDatesToRegisterAndYearCopy) {
    // The template gets two stray companies. The script checks that the register in each new year
    // holds that year's record alone, so neither may come through.
    dbf::create_table<EMPRESAS>(path("FILES"), {EMPRESAS{.cod_emp = "77"}, EMPRESAS{.cod_emp = "78"}});
    // Type 1 runs from January, 2 from April, 3 from July and 4 from October. For 2015, type 2
    // thus ends on 2016-03-31, in month 3.
    for (int type = 1; type <= 4; ++type) {
        create({" EL CÓNDOR ", "Av. Arce 1", 2441122, 1020304050, "Sucre", "P-1", 2015, type});
    }
    // The register holds two rows for each company, its title and its year, which the script takes
    // in pairs. A title must equal its year in all fields but TIT and MM_VIGENTE.
    const QString script = R"(
import dbfread, pathlib, sys
root = pathlib.Path(sys.argv[1])
rows = list(dbfread.DBF(root / 'EMPRESAS.DBF'))
for title, year in zip(rows[::2], rows[1::2]):
    folder = root / year['SDIR1'] / year['SDIR2']
    assert list(dbfread.DBF(folder / 'EMPRESAS.DBF')) == [year] and not (folder / 'EMPRESAS.CDX').exists()
    assert title == {**year, 'TIT': 'T', 'MM_VIGENTE': 0}
    print(*(year[field] for field in 'COD_EMP FECHA_INI FECHA_FIN INICIO FINAL MM_VIGENTE'.split()))
print(*list(rows[1].values())[:17], sep='|')
)";
    EXPECT_EQ(
        python(script, {root_folder}),
        "01 2015-01-01 2015-12-31 1 12 1\n02 2015-04-01 2016-03-31 4 3 4\n"
        "03 2015-07-01 2016-06-30 7 6 7\n04 2015-10-01 2016-09-30 10 9 10\n"
        "|01|PEL-VURV|01-EMPRE|2015|FILES|EL CÓNDOR|EL CÓNDOR|Sucre|Bolivia|Av. Arce 1|Av. Arce 1|2441122|"
        "1020304050|P-1|P-1|2015\n");
}

TEST_F(FolderWork, CodesCountDeletedCompaniesAndEndAt99) {
    // The highest code belongs to a company marked as deleted. It still counts, so the next one is
    // 99 and not 01, and after that there is none left.
    root.write<EMPRESAS>([](Write& write) {
        write.append(EMPRESAS{.tit = "T", .cod_emp = "98", .sdir1 = "98-EMPRE", .emp_dele = true});
    });
    create(company("ULTIMA"));
    EXPECT_EQ(records().last(), "99 2016 ULTIMA");

    const auto before = tree();
    EXPECT_THAT(add_company(root, company("SOBRA"))->text, HasText("99 códigos"));
    EXPECT_EQ(tree(), before);
}

TEST_F(FolderWork, TheTenthCompanyTakesTwoDigits) {
    // After 09 comes 10, without a leading zero, in the code and in the folder's name alike.
    root.write<EMPRESAS>(
        [](Write& write) { write.append(EMPRESAS{.tit = "T", .cod_emp = "09", .sdir1 = "09-EMPRE"}); });
    create(company("DIEZ"));
    EXPECT_EQ(records().last(), "10 2016 DIEZ");
    EXPECT_TRUE(QFileInfo::exists(path("10-EMPRE/2016/PEL-VURV.EXE")));
}

TEST_F(FolderWork, TheYearBeforeTheFirstMayLieBefore2015) {
    create(company("A", 2014, 4));
    // The years on offer include the one that exists and its neighbours on both sides.
    // Check_new_company() refuses 2013 for a new company, yet it may be added to an old one.
    EXPECT_THAT(candidate_years(fiscal_years(root, "01")), ElementsAre(2015, 2014, 2013));
    add_year("01", 2013);
    const EMPRESAS year = *Tables(path("01-EMPRE/2013")).table<EMPRESAS>().first();
    EXPECT_EQ(std::tie(year.sdir2, year.fecha_ini, year.fecha_fin),
              std::tuple("2013", Date(2013, 10, 1), Date(2014, 9, 30)));
}

// Every user of the company may write the register: its first record may name the root in any case, but no
// other folder, even one that holds the year and its program.
TEST_F(FolderWork, TheRegistersFirstRecordMustNameTheRoot) {
    create(company("A"));
    create(company("B"));
    const ChosenYear year{"02-EMPRE", "2016"};
    EXPECT_EQ(*program_of(root, year), path("02-EMPRE/2016/PEL-VURV.EXE"));

    // The year asked for belongs to company 02, but what is altered is the first record, that of
    // company 01: this one record vouches for the whole register.
    Stored<EMPRESAS> first = *root.table<EMPRESAS>().first();
    for (const char* dir1 : {"pel-vurv", "PEL-VURW", "OTRA"}) {
        SCOPED_TRACE(dir1);
        first.dir1 = dir1;
        root.write<EMPRESAS>([&](Write& write) { write.update(first); });
        // The folder and the program are really there for each name, so a refusal cannot come from
        // a missing file.
        QDir().mkpath(drive.filePath(QString(dir1) + "/02-EMPRE/2016"));
        QFile::copy(path("02-EMPRE/2016/PEL-VURV.EXE"),
                    drive.filePath(QString(dir1) + "/02-EMPRE/2016/PEL-VURV.EXE"));
        const auto program = program_of(root, year);
        if (QString(dir1) == "pel-vurv") {
            // Even with the name in small letters, the answer is the path below the real root and
            // not the folder just made.
            EXPECT_EQ(*program, path("02-EMPRE/2016/PEL-VURV.EXE"));
        } else {
            ASSERT_TRUE(program.refusal());
            EXPECT_THAT(program.refusal()->text,
                        AllOf(HasText(path("EMPRESAS.DBF")), HasText('"' + QString(dir1) + '"')));
        }
    }
}

TEST_F(FolderWork, ANewYearCarriesEverythingOverButMovementsCountersRatesAndLeftovers) {
    create(company("A", 2016, 2));
    Tables busy(path("01-EMPRE/2016"));
    // Each table that must not be carried over gets a row or a number first, since an empty one
    // would prove nothing. IN_ITEMS and FC_CODIG are filled as examples of what must be kept.
    busy.write<IN_ITEMS, IN_TRANS, IN_GLOSA, IN_NTRAN, CN_TC, CN_UFV, FC_CODIG>([](Write& write) {
        write.append(IN_ITEMS{});
        write.append(IN_TRANS{});
        write.append(IN_GLOSA{});
        write.append(CN_TC{});
        write.append(CN_UFV{});
        write.set<&IN_NTRAN::no_corre, &IN_NTRAN::no_venta>(1, 9, 4);
        write.set<&FC_CODIG::no_oc>(1, 31);
    });
    QDir().mkpath(path("01-EMPRE/2016/BACKUP"));
    write_file(dbf::temporary_beside(path("01-EMPRE/2016/IN_ITEMS.DBF")), "left by a power cut");
    const auto old_year = tree("01-EMPRE/2016");
    add_year("01", 2017);
    // The marker file exists in 2017 alone. As it is missing from 2015, that year was not copied
    // from 2017.
    write_file(path("01-EMPRE/2017/ONLY2017"), "");
    add_year("01", 2015);

    EXPECT_EQ(tree("01-EMPRE/2016"), old_year);
    const auto new_year = tree("01-EMPRE/2015");
    QStringList changed;
    for (const QString& name : old_year.keys()) {
        // Indexes are left out of the comparison. Names are cut to eight characters, which is why
        // the list below reads CN_TC.DB and ~IN_ITEM; BACKUP and the leftover are in it because
        // they are absent from the new year.
        if (new_year.value(name, "absent") != old_year[name] && !name.endsWith("CDX"))
            changed << name.left(8);
    }
    // FC_CODIG is not among the changed tables: its number 31 goes on in the new year, while the
    // counters of IN_NTRAN start again from 0.
    EXPECT_THAT(changed, ElementsAre("BACKUP", "CN_TC.DB", "CN_UFV.D", "EMPRESAS", "IN_GLOSA", "IN_NTRAN",
                                     "IN_TRANS", "~IN_ITEM"));
    EXPECT_THAT(QDir(path("01-EMPRE/2015")).entryList({"*.JNL", "~*", "ONLY*"}), IsEmpty());

    const Tables year(path("01-EMPRE/2017"));
    EXPECT_FALSE(year.table<IN_TRANS>().first() || year.table<IN_GLOSA>().first() ||
                 year.table<CN_TC>().first() || year.table<CN_UFV>().first());
    EXPECT_THAT(year.table<IN_NTRAN>().all(),
                ElementsAre(AllOf(Field(&IN_NTRAN::no_corre, 0), Field(&IN_NTRAN::no_venta, 0))));
    // A year of type 2 that begins in April 2017 ends on the last day of March 2018.
    EXPECT_THAT(year.table<EMPRESAS>().all(), ElementsAre(Field(&EMPRESAS::fecha_fin, Date(2018, 3, 31))));
}

TEST_F(FolderWork, NoNewYearTakesALinkOrWhatItPointsAt) {
    const QString secret = drive.filePath("privado");
    write_file(secret, "clave del banco");
    const auto links_in = [&](const QString& year) {
        // The filters for hidden and system entries make the list include links that point
        // nowhere.
        return QDir(path(year)).entryList({"IN_LINK*"}, QDir::AllEntries | QDir::Hidden | QDir::System);
    };
    // The link is tried in both places a copy can start from: here in the template, further down
    // in the year before. It must go before create(), which would be refused as well.
    QFile::link(secret, path("FILES/IN_LINK.DBF"));
    EXPECT_THAT([&] { (void)add_company(root, company("A")); }, fails_naming(path("FILES/IN_LINK.DBF")));
    EXPECT_EQ(records(), QStringList{}) << "from the template";
    QFile::remove(path("FILES/IN_LINK.DBF"));
    create(company("A"));

    QFile::link(secret, path("01-EMPRE/2016/IN_LINK.DBF"));
    CompanyData data = CompanyData::of(fiscal_years(root, "01").back());
    data.year = 2017;
    EXPECT_THAT([&] { (void)add_fiscal_year(root, "01", data); },
                fails_naming(path("01-EMPRE/2016/IN_LINK.DBF")));
    EXPECT_FALSE(QFileInfo::exists(path("01-EMPRE/2017"))) << "from the year before";
    // The link in the old year is still there: a refusal does not tidy up its source.
    EXPECT_THAT(links_in("01-EMPRE/2016"), SizeIs(1));
}

TEST_F(FolderWork, AFileSwappedForALinkOnceTheFolderIsListedIsNeverCopied) {
    const QString secret = drive.filePath("privado");
    write_file(secret, "clave del banco");
    // The secret lies beside the root folder, so finding its text in the tree means that some copy
    // followed the link.
    const auto nowhere_but_at_home = [&] {
        const auto everything = tree();
        for (auto file = everything.begin(); file != everything.end(); ++file)
            EXPECT_FALSE(file.value().contains("clave del banco")) << file.key().toStdString();
    };
    create(company("A"));
    // All three kinds of work copy folders, and each one meets the swap at a file of the folder it
    // reads from.
    const struct {
        const char* copy;
        QString swapped;
        std::function<void()> work;
    } copies[] = {
        {"the template", path("FILES/IN_UNID.DBF"), [&] { (void)add_company(root, company("B")); }},
        {"the new year", path("01-EMPRE/2016/IN_UNID.DBF"),
         [&] {
             CompanyData data = CompanyData::of(fiscal_years(root, "01").back());
             data.year = 2017;
             (void)add_fiscal_year(root, "01", data);
         }},
        {"the deleted company", path("01-EMPRE/2016/IN_UNID.DBF"), [&] { (void)delete_company(root, "01"); }},
    };
    for (const auto& copy : copies) {
        SCOPED_TRACE(copy.copy);
        const QByteArray original = read_file(copy.swapped);
        const auto before = records();
        {
            // The inner block ends the tampering before the tree is examined and the file is put
            // back.
            const SwappingDisk disk("IN_UNID.DBF", secret);
            EXPECT_THAT(copy.work, fails_naming(QFileInfo(copy.swapped).fileName()));
            EXPECT_TRUE(disk.has_swapped());
        }
        // Neither copying nor undoing may reach through the link to the file behind it.
        EXPECT_EQ(read_file(secret), "clave del banco");
        EXPECT_EQ(records(), before);
        // Removing a link leaves its target alone. The original bytes are put back so that the
        // next case starts from a whole company.
        QFile::remove(copy.swapped);
        write_file(copy.swapped, original);
        nowhere_but_at_home();
    }
}

TEST_F(FolderWork, ACopyWaitsForASaveAndTwoUsersAddingOneYearGetOneRecord) {
    create(company("A"));
    std::optional<dbf::FolderLock> saving(path("01-EMPRE/2016"));
    // The callback plays the other user: while this copy waits for the lock on 2016, it gives up
    // the lock and adds 2017 first. The slower user then has to look at the register again.
    Tables slower(root_folder, [&] {
        saving.reset();
        add_year("01", 2017);
    });
    const Verdict verdict = add_fiscal_year(slower, "01", company("B", 2017));

    EXPECT_EQ(verdict.value().text, "La Gestion 2017 ya existe, no puede adicionar  ");
    // One record for 2017, under the name A: the data of the second user, who wrote B, are
    // dropped. No folder of an unfinished copy is left either.
    EXPECT_THAT(records(), ElementsAre("T 01 2016 A", "01 2016 A", "01 2017 A"));
    EXPECT_THAT(QDir(path("01-EMPRE")).entryList(), ElementsAre(".", "..", "2016", "2017"));
}

TEST_F(FolderWork, AFolderThatIsThereIsNeverTouched) {
    create(company("A"));
    // These are the places the three operations would need. The first is in small letters and must
    // still stop company 02, whose folder would be 02-EMPRE.
    for (const char* folder : {"02-empre", "01-EMPRE/2017", "Deled_01-EMPRE"}) QDir().mkpath(path(folder));
    const auto before = tree();

    EXPECT_THAT([&] { add_company(root, company("B")); }, fails_naming("02-empre"));
    EXPECT_THAT([&] { add_fiscal_year(root, "01", company("A", 2017)); }, fails_naming("01-EMPRE/2017"));
    EXPECT_THAT([&] { (void)delete_company(root, "01"); }, fails_naming("Deled_01-EMPRE"));
    EXPECT_EQ(tree(), before);

    // With nothing in the way any more, the folder to copy from is missing instead. The new year
    // must then get neither a record nor a folder.
    QDir(path("01-EMPRE/2017")).removeRecursively();
    QDir(path("01-EMPRE/2016")).removeRecursively();
    const QStringList registered = records();
    EXPECT_THAT([&] { add_fiscal_year(root, "01", company("A", 2017)); }, fails_naming("01-EMPRE/2016"));
    EXPECT_EQ(records(), registered);
    EXPECT_FALSE(QFileInfo::exists(path("01-EMPRE/2017")));

    // A template without the program is refused too, and the message names the missing file.
    QFile::remove(path("FILES/PEL-VURV.EXE"));
    EXPECT_THAT([&] { add_company(root, company("B")); }, fails_naming("FILES/PEL-VURV.EXE"));
}

TEST_F(FolderWork, WhereverTheDiskFailsNothingIsLostAndNothingHalfMadeStays) {
    // Every failing call starts the copy over, so the folder must be small.
    trim_template();
    // The three steps build on one another: each ends with its work done, so the second finds
    // company 01, and the third deletes it with both its years.
    expect_no_trace_of_failures([&] { add_company(root, company("A")); });
    expect_no_trace_of_failures([&] { add_fiscal_year(root, "01", company("A", 2017)); });
    const auto whole = tree("01-EMPRE");
    EXPECT_EQ(tree("01-EMPRE/2017").keys(), tree("01-EMPRE/2016").keys());
    expect_no_trace_of_failures([&] { (void)delete_company(root, "01"); });
    EXPECT_EQ(tree("Deled_01-EMPRE"), whole);
}

TEST_F(FolderWork, ADeletedCompanyIsCopiedMarkedAndErased) {
    create(company("A"));
    create(company("B"));
    add_year("02", 2015);
    QDir().mkpath(path("02-EMPRE/2016/BACKUP"));
    write_file(path("02-EMPRE/2016/BACKUP/0216.ZIP"), "archive");
    write_file(path("02-EMPRE/2015/.hidden"), "notes");
    const auto before = tree("02-EMPRE");
    {
        // A year opened elsewhere must stop the deletion before anything has changed. The block's
        // end closes that table again, and the same call then succeeds.
        Tables elsewhere(path("02-EMPRE/2015"));
        elsewhere.open<IN_ITEMS>();
        const auto everything = tree();
        EXPECT_THAT([&] { (void)delete_company(root, "02"); }, fails_naming("2015/IN_ITEMS.DBF"));
        EXPECT_EQ(tree(), everything);
    }

    // An empty leftover means that the folder was erased completely after the copy.
    EXPECT_EQ(delete_company(root, "02")->leftover, "");
    EXPECT_EQ(tree("Deled_02-EMPRE"), before);
    EXPECT_FALSE(QFileInfo::exists(path("02-EMPRE")));
    // Deleting keeps the records and marks them: the title and both years of 02 get the x, while
    // company 01 has none.
    EXPECT_THAT(records(),
                ElementsAre("T 01 2016 A", "01 2016 A", "T 02 2016 B x", "02 2016 B x", "02 2015 B x"));
}

TEST_F(FolderWork, DeletionErasesNothingOutsideTheCompanysOwnFolders) {
    create(company("A"));
    const auto template_files = tree("FILES");
    const auto expect_refused = [&] {
        EXPECT_THAT([&] { (void)delete_company(root, "01"); }, fails_naming("no es una carpeta propia"));
    };
    // Put together, these values lead above the root, to the template, or to the root itself:
    // 01-EMPRE/../. is the folder that holds the register.
    const std::vector<std::pair<QString EMPRESAS::*, QString>> damages{{&EMPRESAS::dir1, ".."},
                                                                       {&EMPRESAS::sdir1, "FILES"},
                                                                       {&EMPRESAS::sdir1, ""},
                                                                       {&EMPRESAS::sdir2, "../."}};
    // Each damaged record starts from this copy, so only one field is wrong at a time, and at the
    // end the sound record is written back for the tests of links.
    const Stored<EMPRESAS> sound = *root.table<EMPRESAS>().first();
    for (const auto& [field, value] : damages) {
        Stored<EMPRESAS> damaged = sound;
        damaged.*field = value;
        root.write<EMPRESAS>([&](Write& write) { write.update(damaged); });
        expect_refused();
    }
    root.write<EMPRESAS>([&](Write& write) { write.update(sound); });
    // A link in the place of the BACKUP folder refuses the deletion as a damaged record does.
    QFile::link(path("FILES"), path("01-EMPRE/2016/BACKUP"));
    expect_refused();

    // Under another name the same link does not stop the deletion. The year's folder is reported
    // as left over, and the template behind the link keeps its files.
    QDir().rename(path("01-EMPRE/2016/BACKUP"), path("01-EMPRE/2016/OTHER"));
    EXPECT_THAT(delete_company(root, "01")->leftover, HasText("01-EMPRE/2016"));
    EXPECT_EQ(tree("FILES"), template_files);
}

TEST(NewCompanyYear, TheEarliestIsTheMiningYearOf2014) {
    // Only type 4 may begin in 2014, in October. Type 3 is refused for that year although it too
    // would end in 2015, in June.
    const std::tuple<int, int, bool> cases[] = {{2013, 4, false}, {2014, 1, false}, {2014, 2, false},
                                                {2014, 3, false}, {2014, 4, true},  {2015, 1, true},
                                                {2015, 3, true},  {2100, 4, true}};
    for (const auto& [year, type, accepted] : cases) {
        const auto refusal = check_new_company({.name = "X", .city = "Y", .year = year, .year_type = type});
        EXPECT_EQ(refusal ? refusal->text : "",
                  accepted ? "" : "NO puede crear una empresa anterior al año 2015 ")
            << year << ' ' << type;
    }
}
