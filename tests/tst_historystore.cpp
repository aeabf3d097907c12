// Tests of the history database: what a record keeps to the bit, searches, the migration from the
// first schema, damaged and foreign files, two writers at once and the size limit.
#include "history.h"
#include "historylocation.h"
#include "historyschema.h"
#include "historystore.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

using namespace tarn::history;
using namespace tarn2::specific::orvo5000::programmer;

namespace {

HistoryRecord run(const QString &started, int channel, const QString &outcome, int samples = 3)
{
    HistoryRecord r;
    r.kind = HistoryRecord::Kind::Run;
    r.started = QDateTime::fromString(started, Qt::ISODate);
    r.identity = QStringLiteral("Tarn,Simulated Supply,SIM-00000%1,1.0.0").arg(channel);
    r.address = QStringLiteral("tcp://127.0.0.1:5025");
    r.channel = channel;
    r.channelName = QStringLiteral("CH%1").arg(channel);
    r.outcome = outcome;
    r.message = QStringLiteral("ran on %1").arg(r.channelName);
    r.sequence.list = {ListData(1.5, 0.25, 1.0)};
    for (int i = 0; i < samples; ++i) {
        tarn::host::RunSample s;
        s.time = i * 0.1;
        s.voltage = 1.5;
        r.samples.append(s);
    }
    return r;
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes `count` runs from a thread of its own, through a connection of its own, as another
// process does.
class Writer : public QThread
{
public:
    Writer(const QString &path, int count, const QString &station)
        : m_path(path)
        , m_count(count)
        , m_station(station)
    {}
    int written = 0;

protected:
    void run() override
    {
        HistoryStore store;
        if (!store.openFile(m_path))
            return;
        for (int i = 0; i < m_count; ++i) {
            HistoryRecord r
                = ::run(QStringLiteral("2026-01-01T10:00:00Z"), 1, QStringLiteral("running"));
            r.station = m_station;
            if (store.add(&r) && store.appendSamples(r.id, r.samples)
                && store.finish(r.id, QStringLiteral("ended"), {}, QDateTime::currentDateTimeUtc()))
                ++written;
        }
    }

private:
    QString m_path;
    int m_count;
    QString m_station;
};

} // namespace

class tst_HistoryStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void stepsAndSamplesComeBackToTheBit_data();
    void stepsAndSamplesComeBackToTheBit();
    void searches_data();
    void searches();
    void migratesTheFirstSchema();
    void setsAsideWhatIsNotAHistory_data();
    void setsAsideWhatIsNotAHistory();
    void leavesANewerHistoryAlone();
    void twoWritersAtOnce();
    void sizeLimitRemovesOldestRunsFirst();
    void locations_data();
    void locations();

private:
    QTemporaryDir m_dir;
};

void tst_HistoryStore::initTestCase()
{
    QVERIFY(m_dir.isValid());
    qputenv("XDG_CONFIG_HOME", m_dir.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_DATA_HOME", m_dir.filePath(QStringLiteral("data")).toUtf8());
}

void tst_HistoryStore::stepsAndSamplesComeBackToTheBit_data()
{
    QTest::addColumn<bool>("list");
    QTest::newRow("List") << true;
    QTest::newRow("Delayer") << false;
}

void tst_HistoryStore::stepsAndSamplesComeBackToTheBit()
{
    QFETCH(bool, list);
    HistoryStore store;
    QVERIFY2(store.openFile(m_dir.filePath(QStringLiteral("bits.sqlite"))),
             qPrintable(store.error()));
    HistoryRecord r
        = run(QStringLiteral("2026-02-03T04:05:06.789Z"), 2, QStringLiteral("running"), 0);
    r.sequence.mode = list ? List : Delayer;
    r.sequence.cycles = 0;
    r.sequence.endState = QStringLiteral("LAST");
    r.sequence.list = {ListData(0.1 + 0.2, 1e-7, 123456.789), ListData(-0.0, 5e300, 0.001)};
    r.sequence.delayer = {DelayerData(false, 0.1 + 0.2), DelayerData(true, 1e-9)};
    QVERIFY(store.add(&r));
    tarn::host::RunSample s;
    s.time = 1.0 / 3.0;
    s.voltage = 0.1 + 0.2;
    s.current = -2.5e-6;
    s.output = true;
    s.step = 2;
    s.cycle = 7;
    // Two writes, as a run flushes its samples: they come back as one trace, in order.
    QVERIFY(store.appendSamples(r.id, {s}));
    s.time = 2.0;
    QVERIFY(store.appendSamples(r.id, {s, s}));
    QVERIFY(store.finish(r.id, QStringLiteral("ended"), QStringLiteral("done"), {}));

    const std::optional<HistoryRecord> back = store.record(r.id, true);
    QVERIFY(back);
    QCOMPARE(back->name(), QStringLiteral("R%1").arg(r.id));
    QCOMPARE(back->started,
             QDateTime::fromString(QStringLiteral("2026-02-03T04:05:06.789Z"), Qt::ISODateWithMs));
    QCOMPARE(back->outcome, QStringLiteral("ended"));
    QCOMPARE(back->sequence.cycles, 0);
    QCOMPARE(back->sequence.endState, QStringLiteral("LAST"));
    QCOMPARE(back->stepCount, 2);
    if (list) {
        QCOMPARE(back->sequence.list.size(), 2);
        QCOMPARE(back->sequence.list.at(0).voltage, 0.1 + 0.2);
        QCOMPARE(back->sequence.list.at(0).current, 1e-7);
        QCOMPARE(back->sequence.list.at(1).current, 5e300);
        QVERIFY(std::signbit(back->sequence.list.at(1).voltage));
    } else {
        QCOMPARE(back->sequence.delayer.size(), 2);
        QCOMPARE(back->sequence.delayer.at(0).state, false);
        QCOMPARE(back->sequence.delayer.at(0).time, 0.1 + 0.2);
        QCOMPARE(back->sequence.delayer.at(1).time, 1e-9);
    }
    QCOMPARE(back->sampleCount, 3);
    QCOMPARE(back->samples.size(), 3);
    QCOMPARE(back->samples.at(0).time, 1.0 / 3.0);
    QCOMPARE(back->samples.at(0).voltage, 0.1 + 0.2);
    QCOMPARE(back->samples.at(0).current, -2.5e-6);
    QCOMPARE(back->samples.at(0).output, true);
    QCOMPARE(back->samples.at(0).step, 2);
    QCOMPARE(back->samples.at(0).cycle, qint64(7));
    QCOMPARE(back->samples.at(2).time, 2.0);
}

void tst_HistoryStore::searches_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("found"); // messages, newest first

    QTest::newRow("everything, newest first")
        << QString() << QString() << QStringList{"ran on CH3", "ran on CH2", "50% on CH1"};
    QTest::newRow("channel") << "channel"
                             << "2" << QStringList{"ran on CH2"};
    QTest::newRow("outcome") << "outcome"
                             << "failed" << QStringList{"ran on CH3"};
    QTest::newRow("instrument by serial") << "instrument"
                                          << "sim-000003" << QStringList{"ran on CH3"};
    QTest::newRow("since a day") << "since"
                                 << "2026-03-02" << QStringList{"ran on CH3", "ran on CH2"};
    QTest::newRow("before a day") << "before"
                                  << "2026-03-02" << QStringList{"50% on CH1"};
    QTest::newRow("text, any case") << "text"
                                    << "RAN ON" << QStringList{"ran on CH3", "ran on CH2"};
    // Wildcards and quotes are text to look for, never part of the query.
    QTest::newRow("a percent sign is literal") << "text"
                                               << "50%" << QStringList{"50% on CH1"};
    QTest::newRow("an underscore is literal") << "text"
                                              << "r_n" << QStringList{};
    QTest::newRow("a quote is text") << "text"
                                     << "'; DROP TABLE records; --" << QStringList{};
    QTest::newRow("kind") << "kind"
                          << "upload" << QStringList{};
}

void tst_HistoryStore::searches()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QStringList, found);
    HistoryStore store;
    QVERIFY(store.openFile(
        m_dir.filePath(QStringLiteral("search-%1.sqlite").arg(QTest::currentDataTag()))));
    HistoryRecord first = run(QStringLiteral("2026-03-01T12:00:00Z"), 1, QStringLiteral("ended"));
    first.message = QStringLiteral("50% on CH1");
    HistoryRecord second = run(QStringLiteral("2026-03-02T12:00:00Z"), 2, QStringLiteral("ended"));
    HistoryRecord third = run(QStringLiteral("2026-03-03T12:00:00Z"), 3, QStringLiteral("failed"));
    // Written out of order: the list orders by when a record started.
    QVERIFY(store.add(&third));
    QVERIFY(store.add(&first));
    QVERIFY(store.add(&second));

    HistoryFilter filter;
    if (field == QLatin1String("channel"))
        filter.channel = value.toInt();
    else if (field == QLatin1String("outcome"))
        filter.outcome = value;
    else if (field == QLatin1String("instrument"))
        filter.instrument = value;
    else if (field == QLatin1String("since"))
        filter.since = QDateTime::fromString(value, Qt::ISODate);
    else if (field == QLatin1String("before"))
        filter.before = QDateTime::fromString(value, Qt::ISODate);
    else if (field == QLatin1String("text"))
        filter.text = value;
    else if (field == QLatin1String("kind"))
        filter.kind = value;
    QStringList messages;
    for (const HistoryRecord &r : store.list(filter))
        messages << r.message;
    QCOMPARE(messages, found);
    QCOMPARE(store.list({}).size(), 3);
}

void tst_HistoryStore::migratesTheFirstSchema()
{
    const QString path = m_dir.filePath(QStringLiteral("first.sqlite"));
    {
        QSqlDatabase db
            = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("first"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery q(db);
        for (const QString &statement : schema::first())
            QVERIFY2(q.exec(statement), qPrintable(q.lastError().text()));
        QVERIFY(q.exec(QStringLiteral("PRAGMA application_id = %1").arg(schema::applicationId)));
        QVERIFY(q.exec(QStringLiteral(
            "INSERT INTO records (uid, kind, started, ended, identity, address, dialect, channel, "
            "channel_name, mode, cycles, end_state, step_count, steps, outcome, message, "
            "failed_step, upload_uid, sample_count, writer) VALUES ('u-1', 'upload', "
            "'2025-12-01T08:00:00.000Z', '2025-12-01T08:00:01.000Z', 'Tarn,Old,1,1', 'sim:', "
            "'built-in', 1, 'CH1', 'list', 3, 'OFF', 1, '2,0.5,1\n', 'verified', 'Verified 1 "
            "steps on CH1', 0, NULL, 0, 'bench:1')")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("first"));

    HistoryStore store;
    QVERIFY2(store.openFile(path), qPrintable(store.error()));
    QCOMPARE(store.notice(), QString());
    QCOMPARE(store.schemaVersion(), 2);
    const QList<HistoryRecord> all = store.list({});
    QCOMPARE(all.size(), 1);
    QCOMPARE(all.first().station, QString());
    QCOMPARE(all.first().message, QStringLiteral("Verified 1 steps on CH1"));
    const std::optional<HistoryRecord> old = store.record(all.first().id, true);
    QVERIFY(old);
    QCOMPARE(old->sequence.list.size(), 1);
    QCOMPARE(old->sequence.list.first().voltage, 2.0);
    // Recorded before there was a server, it is among those a server is sent.
    QCOMPARE(store.unsent(), QList<qint64>{all.first().id});
}

void tst_HistoryStore::setsAsideWhatIsNotAHistory_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("text") << "text"
                          << "it is not a database";
    QTest::newRow("another program's database") << "foreign"
                                                << "it is another program's database";
    QTest::newRow("damaged pages") << "damaged"
                                   << "it is damaged";
}

void tst_HistoryStore::setsAsideWhatIsNotAHistory()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    const QString path = m_dir.filePath(QStringLiteral("aside-%1.sqlite").arg(kind));
    if (kind == QLatin1String("text")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("time,voltage\n0,1\n");
    } else if (kind == QLatin1String("foreign")) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kind);
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QVERIFY(QSqlQuery(db).exec(QStringLiteral("CREATE TABLE contacts (name TEXT)")));
        db.close();
        db = {};
        QSqlDatabase::removeDatabase(kind);
    } else {
        {
            HistoryStore store;
            QVERIFY(store.openFile(path));
            for (int i = 0; i < 20; ++i) {
                HistoryRecord r
                    = run(QStringLiteral("2026-01-01T00:00:00Z"), 1, QStringLiteral("ended"), 200);
                QVERIFY(store.add(&r));
            }
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.size() > 8 * 4096);
        // Every page after the first overwritten: the header still says SQLite.
        file.seek(4096);
        file.write(QByteArray(static_cast<int>(file.size()) - 4096, '\x5a'));
    }
    const QByteArray before = contents(path);

    HistoryStore store;
    QVERIFY2(store.openFile(path), qPrintable(store.error()));
    QVERIFY2(store.notice().contains(reason), qPrintable(store.notice()));
    const QStringList aside
        = QDir(m_dir.path()).entryList({QStringLiteral("aside-%1.sqlite.set-aside-*").arg(kind)});
    QCOMPARE(aside.size(), 1);
    QVERIFY(store.notice().contains(aside.first()));
    QCOMPARE(contents(m_dir.filePath(aside.first())), before);
    QCOMPARE(store.schemaVersion(), 2);
    QCOMPARE(store.list({}).size(), 0);
}

void tst_HistoryStore::leavesANewerHistoryAlone()
{
    const QString path = m_dir.filePath(QStringLiteral("newer.sqlite"));
    {
        HistoryStore store;
        QVERIFY(store.openFile(path));
    }
    {
        QSqlDatabase db
            = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("newer"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QVERIFY(QSqlQuery(db).exec(QStringLiteral("UPDATE history_meta SET value = '3'")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("newer"));
    HistoryStore store;
    QVERIFY(!store.openFile(path));
    QVERIFY2(store.error().contains(QStringLiteral("newer version")), qPrintable(store.error()));
    QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("newer.sqlite.set-aside-*")}),
             QStringList());
}

void tst_HistoryStore::twoWritersAtOnce()
{
    const QString path = m_dir.filePath(QStringLiteral("two.sqlite"));
    Writer window(path, 150, QStringLiteral("window"));
    Writer commandLine(path, 150, QStringLiteral("command line"));
    window.start();
    commandLine.start();
    QVERIFY(window.wait(60000));
    QVERIFY(commandLine.wait(60000));
    QCOMPARE(window.written, 150);
    QCOMPARE(commandLine.written, 150);
    HistoryStore store;
    QVERIFY(store.openFile(path));
    // Readers and the writer do not block each other: the file runs with a write-ahead log.
    QVERIFY(QFile::exists(path + QStringLiteral("-wal")));
    HistoryFilter filter;
    filter.limit = 1000;
    filter.text = QStringLiteral("window");
    QCOMPARE(store.list(filter).size(), 150);
    filter.text.clear();
    filter.outcome = QStringLiteral("ended");
    const QList<HistoryRecord> all = store.list(filter);
    QCOMPARE(all.size(), 300);
    // Three samples with the record, three appended.
    QCOMPARE(all.first().sampleCount, 6);
}

void tst_HistoryStore::sizeLimitRemovesOldestRunsFirst()
{
    HistoryStore store;
    QVERIFY(store.openFile(m_dir.filePath(QStringLiteral("limit.sqlite"))));
    HistoryRecord upload
        = run(QStringLiteral("2026-01-01T00:00:00Z"), 1, QStringLiteral("verified"), 0);
    upload.kind = HistoryRecord::Kind::Upload;
    QVERIFY(store.add(&upload));
    QList<qint64> runs;
    for (int day = 2; day <= 9; ++day) {
        HistoryRecord r = run(
            QStringLiteral("2026-01-0%1T00:00:00Z").arg(day), 1, QStringLiteral("ended"), 4000);
        QVERIFY(store.add(&r));
        runs << r.id;
    }
    HistoryRecord running
        = run(QStringLiteral("2025-12-31T00:00:00Z"), 2, QStringLiteral("running"), 4000);
    QVERIFY(store.add(&running));
    const qint64 used = store.usedBytes();
    const qint64 perRun = used / 10;
    // Room for about four runs: the five oldest finished ones go; the upload and the run still
    // being recorded stay although they are older.
    const int removed = store.trim(used - 5 * perRun);
    QVERIFY(store.usedBytes() <= used - 5 * perRun);
    QCOMPARE(removed, 5);
    QList<qint64> left;
    for (const HistoryRecord &r : store.list({}))
        left << r.id;
    QCOMPARE(left, (QList<qint64>{runs.at(7), runs.at(6), runs.at(5), upload.id, running.id}));
}

void tst_HistoryStore::locations_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("server");
    QTest::addColumn<QString>("shown"); // or the error's start
    QTest::newRow("a file") << "/tmp/h.sqlite" << false << "/tmp/h.sqlite";
    QTest::newRow("a server") << "postgresql://bench@127.0.0.1/line" << true
                              << "postgresql://bench@127.0.0.1:5432/line";
    QTest::newRow("a server on a port")
        << "postgres://127.0.0.1:6543/line" << true << "postgresql://127.0.0.1:6543/line";
    QTest::newRow("a password is refused") << "postgresql://bench:secret@127.0.0.1/line" << false
                                           << "a history address may not hold a password";
    QTest::newRow("no database") << "postgresql://bench@127.0.0.1/" << false
                                 << "a history server is written";
}

void tst_HistoryStore::locations()
{
    QFETCH(QString, text);
    QFETCH(bool, server);
    QFETCH(QString, shown);
    QString error;
    const std::optional<HistoryLocation> location = HistoryLocation::parse(text, &error);
    if (!location) {
        QVERIFY2(error.startsWith(shown), qPrintable(error));
        QVERIFY(!error.contains(QStringLiteral("secret")));
        return;
    }
    QCOMPARE(location->server, server);
    QCOMPARE(location->display(), shown);
    QCOMPARE(location->file, server ? HistoryLocation::defaultFile() : text);
}

QTEST_GUILESS_MAIN(tst_HistoryStore)
#include "tst_historystore.moc"
