#pragma once
// The selected-stores backup file (.vms): chosen stores with their clients, lots and
// issue lines, record by record. All integers are 32-bit little-endian, reals 8-byte IEEE
// doubles, texts a 32-bit byte length and that many bytes in code page 1250:
//
//   header   creation date, 0xCC00CC33
//   sections store, client, lot, issue: a count, then that many records, each framed by
//            0xCC00CC77 and 0xCC77CC00
//   trailer  0xCC33CC00

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace vemoly {

constexpr const char* kStoresFileName = "Zaloha.vms";
constexpr uint32_t kStoresHeaderMagic = 0xCC00CC33;
constexpr uint32_t kStoresRecordMagic = 0xCC00CC77;
constexpr uint32_t kStoresRecordEndMagic = 0xCC77CC00;
constexpr uint32_t kStoresTrailerMagic = 0xCC33CC00;

// The records as the file holds them; each field stands for the table column of that meaning.
struct StoreRecord {
    std::string name, note;
    int32_t id = 0;
};

struct ClientRecord {
    std::string code, firstName, surname, note;
    bool current = true;
    int32_t id = 0, store = 0;
};

struct LotRecord {
    std::string code, name, document, note;
    int32_t day = 0;
    double bought = 0, total = 0, remaining = 0;
    int32_t goodsId = 0, receipt = 0, store = 0;
};

struct IssueRecord {
    std::string note;
    int32_t day = 0;
    double out = 0;
    int32_t issue = 0, goodsId = 0, store = 0, client = 0, receipt = 0;
    double issued = 0;
    int32_t returnBy = -1, lastReturn = -1;
};

// Visits the fields of each record in file order; the writer and the reader share it.
template <typename Io>
void Exchange(Io& io, StoreRecord& r) {
    io.Text(r.name), io.Text(r.note), io.Long(r.id);
}
template <typename Io>
void Exchange(Io& io, ClientRecord& r) {
    io.Text(r.code), io.Text(r.firstName), io.Text(r.surname), io.Text(r.note), io.Bool(r.current);
    io.Long(r.id), io.Long(r.store);
}
template <typename Io>
void Exchange(Io& io, LotRecord& r) {
    io.Text(r.code), io.Text(r.name), io.Text(r.document), io.Text(r.note), io.Long(r.day);
    io.Double(r.bought), io.Double(r.total), io.Double(r.remaining);
    io.Long(r.goodsId), io.Long(r.receipt), io.Long(r.store);
}
template <typename Io>
void Exchange(Io& io, IssueRecord& r) {
    io.Text(r.note), io.Long(r.day), io.Double(r.out);
    io.Long(r.issue), io.Long(r.goodsId), io.Long(r.store), io.Long(r.client), io.Long(r.receipt);
    io.Double(r.issued), io.Long(r.returnBy), io.Long(r.lastReturn);
}

// What a .vms file holds: its stores, and how many clients, lots and issue lines come
// with them (those can be a million, so they are read again as they are imported).
struct StoresSummary {
    int32_t created = 0;
    std::vector<StoreRecord> stores;
    int64_t clients = 0, lots = 0, issues = 0;
};

// Writes the file field by field, flushing after every 64,000 bytes. A failed write
// shows in Good(); texts that code page 1250 cannot hold fail it too.
class StoresWriter {
public:
    explicit StoresWriter(const std::string& path);
    bool Good() const { return m_good; }

    void Header(int32_t created);
    void Count(int64_t count);
    template <typename Record>
    void Write(Record record) {
        Magic(kStoresRecordMagic);
        Exchange(*this, record);
        Magic(kStoresRecordEndMagic);
    }
    // Writes the trailer and closes the file.
    bool Finish();

    void Text(std::string& utf8);
    void Long(int32_t& value) { Raw(static_cast<uint32_t>(value)); }
    void Bool(bool& value) { Raw(value ? 1u : 0u); }
    void Double(double& value);

private:
    void Magic(uint32_t value) { Raw(value); }
    void Raw(uint32_t value);
    void Bytes(const char* data, size_t size);

    std::ofstream m_out;
    bool m_good;
    size_t m_unflushed = 0;
};

// Reads the file field by field. Every length and count is held against the bytes the
// file has left, so no field makes it allocate more than the file's size; a text that is
// not code page 1250, a short read or a wrong magic fails it for good.
class StoresReader {
public:
    explicit StoresReader(const std::string& path);
    bool Good() const { return m_good; }

    // The creation date; nullopt for a wrong header.
    std::optional<int32_t> Header();
    // A section's record count; nullopt when the file cannot hold that many records.
    template <typename Record>
    std::optional<int64_t> Count() {
        int32_t count = 0;
        Long(count);
        if (!m_good || count < 0 || static_cast<uint64_t>(count) > m_left / MinimalSize<Record>())
            return Fail();
        return count;
    }
    template <typename Record>
    bool Read(Record& record) {
        return Magic(kStoresRecordMagic) && (Exchange(*this, record), m_good) && Magic(kStoresRecordEndMagic);
    }
    // The trailer ends the file.
    bool Trailer() { return Magic(kStoresTrailerMagic) && m_left == 0; }

    void Text(std::string& utf8);
    void Long(int32_t& value);
    void Bool(bool& value);
    void Double(double& value);

private:
    // The bytes of a record whose texts are all empty.
    template <typename Record>
    static uint64_t MinimalSize() {
        struct Sizer {
            uint64_t bytes = 8;  // the two magics
            void Text(std::string&) { bytes += 4; }
            void Long(int32_t&) { bytes += 4; }
            void Bool(bool&) { bytes += 4; }
            void Double(double&) { bytes += 8; }
        } sizer;
        Record record;
        Exchange(sizer, record);
        return sizer.bytes;
    }
    bool Magic(uint32_t expected);
    bool Bytes(char* data, size_t size);
    std::nullopt_t Fail();

    std::ifstream m_in;
    uint64_t m_left = 0;
    bool m_good;
};

}  // namespace vemoly
