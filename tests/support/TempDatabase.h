#pragma once
// A database of its own for one test or fixture, created on the test server and dropped
// again when the guard goes. Its helpers work through the client library directly (the
// handle owners of ClientHandles.h), on an attachment of their own, so what they see is
// what a second connection sees: only committed data.

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace client {
class Attachment;
}

using Row = std::vector<std::optional<std::string>>;  // nullopt for a null

class TempDatabase {
public:
    // dialect 3 or 1; the file name gets a unique suffix.
    explicit TempDatabase(const std::string& prefix = "test", int dialect = 3);
    ~TempDatabase();
    TempDatabase(const TempDatabase&) = delete;
    TempDatabase& operator=(const TempDatabase&) = delete;

    const std::string& Path() const { return path_; }        // as the server sees it
    const std::string& Address() const { return address_; }  // host:path

    // Runs one statement in a transaction of its own and commits it.
    void Exec(const std::string& sql);
    // Runs several statements, each as Exec().
    void ExecAll(const std::vector<std::string>& statements);
    // Runs a selection in a new transaction and gives every row, each value as text:
    // integers and fixed-point numbers in plain decimal ("12.50" keeps its scale), times
    // as "YYYY-MM-DD HH:MM:SS.ffff", dates "YYYY-MM-DD", times "HH:MM:SS.ffff", texts and
    // BLOBs byte for byte.
    std::vector<Row> Query(const std::string& sql);
    // The single value of a one-row, one-column selection; nullopt for a null.
    std::optional<std::string> Scalar(const std::string& sql);

    // Closes this guard's own attachment (the database stays until the guard goes).
    void Disconnect();

private:
    // This guard's own attachment, made again after a Disconnect().
    client::Attachment& Attached();

    std::string path_;
    std::string address_;
    int dialect_;
    std::unique_ptr<client::Attachment> attachment_;
};
