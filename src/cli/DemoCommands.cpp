// Sample data for trying the program out and for the benchmarks.
#include <ostream>

#include "cli/Cli.h"
#include "core/stock/BulkDemo.h"
#include "core/stock/Demo.h"

namespace vemoly::cli {
namespace {

int PositiveOption(const Arguments& args, const char* name, int fallback) {
    std::optional<std::string> text = args.Value(name);
    if (!text) return fallback;
    std::optional<int32_t> value = ReadInteger(*text, 1, 1000000);
    if (!value) throw UsageError{std::string("volba ") + name + " chce kladné číslo: " + *text};
    return *value;
}

// Tells of the progress ("den 5 z 120", "řádek 20000 z 1000000"), and of the last step
// when it told of any.
class ProgressReport {
public:
    ProgressReport(std::ostream& err, const char* unit) : m_err(err), m_unit(unit) {}
    void operator()(int done, int total) {
        if (done == total ? !m_throttle.Told() : !m_throttle.Due()) return;
        m_err << m_unit << " " << done << " z " << total << "\n";
    }

private:
    std::ostream& m_err;
    const char* m_unit;
    ProgressThrottle m_throttle;
};

// A store of any size written straight into the tables, for measuring.
int BulkDemo(Context& context, const std::string& store) {
    Arguments& args = context.Args();
    args.AllowOnly({"--bulk", "--store", "--lots", "--lines", "--clients", "--seed"});
    BulkSize size;
    size.lots = PositiveOption(args, "--lots", size.lots);
    size.lines = PositiveOption(args, "--lines", size.lines);
    size.clients = PositiveOption(args, "--clients", size.clients);
    size.seed = static_cast<uint32_t>(PositiveOption(args, "--seed", static_cast<int>(size.seed)));
    BulkCounts counts;
    ProgressReport progress(context.Err(), "řádek");
    if (auto refusal = FillBulkStore(context.Doc(), store, size, counts, std::ref(progress))) {
        return context.Refused(*refusal);
    }
    context.Out() << "goods\t" << counts.goods << "\nclients\t" << size.clients << "\nlots\t" << counts.lots
                  << "\nreceipts\t" << counts.receipts << "\nissues\t" << counts.issues << "\nlines\t"
                  << counts.lines << "\nreturns\t" << counts.returns << "\n";
    return kExitOk;
}

int Demo(Context& context) {
    Arguments& args = context.Args();
    std::optional<std::string> store = args.Value("--store");
    if (!store) throw UsageError{"chybí volba --store"};
    if (args.Flag("--bulk")) return BulkDemo(context, *store);
    args.AllowOnly({"--store", "--goods", "--clients", "--days", "--seed"});
    DemoSize size;
    size.goods = PositiveOption(args, "--goods", size.goods);
    size.clients = PositiveOption(args, "--clients", size.clients);
    size.days = PositiveOption(args, "--days", size.days);
    size.seed = static_cast<uint32_t>(PositiveOption(args, "--seed", static_cast<int>(size.seed)));
    DemoCounts counts;
    ProgressReport progress(context.Err(), "den");
    if (auto refusal = FillDemoStore(context.Doc(), *store, size, counts, std::ref(progress))) {
        return context.Refused(*refusal);
    }
    context.Out() << "goods\t" << size.goods << "\nclients\t" << size.clients << "\nreceipts\t"
                  << counts.receipts << "\nissues\t" << counts.issues << "\nreturns\t" << counts.returns
                  << "\n";
    return kExitOk;
}

const CommandRegistration kRegistration({
    {"demo",
     "--store NAME [--goods N] [--clients N] [--days N] [--seed N] | --bulk --store NAME [--lots N] "
     "[--lines N] [--clients N] [--seed N]",
     {"--store", "--goods", "--clients", "--days", "--seed", "--lots", "--lines"},
     Demo},
});

}  // namespace
}  // namespace vemoly::cli
