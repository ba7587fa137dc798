#pragma once
// A connection to one database. It is connected exactly while it holds an attachment; the
// tool never disconnects, so it stays connected until it is freed. It lists the
// transactions and the queries that use it (not owned: each removes itself).
//
// Stored settings (ReadProperty; the form definition's JSON value forms):
//   DatabaseName            string
//   Params                  array of strings, "name=value" lines (user_name, password)
//   LoginPrompt             bool (there is no log-in dialog: the lines go as they stand)
//   SQLDialect              number 1..3
//   IdleTimer               number (kept; no timed disconnection is made)
//   TraceFlags              array of strings (kept; nothing is traced)
//   AllowStreamedConnected  bool (kept; reading the definition never connects)
// Link (ResolveLink): DefaultTransaction, a TIBTransaction named by its Name.

#include "Component.h"
#include "IBAttachment.h"

#include <QString>

#include <string>
#include <vector>

class IBLinkedQuery;
class TIBTransaction;

class TIBDatabase : public TComponent {
public:
    // Loads the client library first: a library that cannot be loaded fails the creation.
    explicit TIBDatabase(TComponent* owner);
    // Drops the links of its transactions and queries to it; a still open attachment is
    // detached quietly. Free it through its owner so that BeforeDestruction() runs first.
    ~TIBDatabase() override;
    // When connected: ends the listed running transactions as their own freeing would
    // (forced, DefaultAction made final), then detaches. Every failure of this is ignored;
    // afterwards it is not connected.
    void BeforeDestruction() override;

    const std::string& DatabaseName() const noexcept { return databaseName_; }
    // The same bytes change nothing; another name on a connected connection raises
    // "Cannot perform operation -- DB is currently open" and keeps the old one.
    void SetDatabaseName(const std::string& name);
    std::vector<std::string>& Params() noexcept { return params_; }
    const std::vector<std::string>& Params() const noexcept { return params_; }
    bool LoginPrompt() const noexcept { return loginPrompt_; }
    void SetLoginPrompt(bool prompt) noexcept { loginPrompt_ = prompt; }
    // The dialect statements are prepared in; lowered at connect to the database's own.
    int SQLDialect() const noexcept { return sqlDialect_; }
    void SetSQLDialect(int dialect);
    // The database's own dialect, read at every connect.
    int DBSQLDialect() const noexcept { return dbSQLDialect_; }
    int IdleTimer() const noexcept { return idleTimer_; }
    void SetIdleTimer(int milliseconds) noexcept { idleTimer_ = milliseconds; }
    const std::vector<std::string>& TraceFlags() const noexcept { return traceFlags_; }
    bool AllowStreamedConnected() const noexcept { return allowStreamedConnected_; }
    TIBTransaction* DefaultTransaction() const noexcept { return defaultTransaction_; }
    void SetDefaultTransaction(TIBTransaction* transaction);

    // From then on every connect first replaces Params by the two log-in lines read from
    // that settings file (see IBLoginSettings.h); an empty path stops it.
    void UseLoginSettingsFile(const QString& path) { loginSettingsPath_ = path; }

    bool Connected() const noexcept { return attachment_.Attached(); }
    // Connects: attaches with the parameter block of Params, then reads the database's
    // dialect. A connected connection raises "Cannot perform operation -- DB is currently
    // open", an empty name "Database name is missing"; a refused attach raises the server
    // error and leaves it not connected.
    void Open();
    // The attachment, for client calls; valid while connected.
    isc_db_handle* Handle() noexcept { return attachment_.Handle(); }

    // The transactions that use it: those with it as DefaultDatabase, and its
    // DefaultTransaction.
    const std::vector<TIBTransaction*>& Transactions() const noexcept { return transactions_; }
    void AddTransaction(TIBTransaction* transaction);
    void RemoveTransaction(TIBTransaction* transaction) noexcept;
    const std::vector<IBLinkedQuery*>& Queries() const noexcept { return queries_; }
    void AddQuery(IBLinkedQuery* query);
    void RemoveQuery(IBLinkedQuery* query) noexcept;

    void ReadProperty(const QString& property, const QJsonValue& value) override;
    void ResolveLink(const QString& property, TComponent* target) override;

private:
    void ReadDialect();

    std::string databaseName_;
    std::vector<std::string> params_;
    bool loginPrompt_ = true;
    int sqlDialect_ = 3;
    int dbSQLDialect_ = 0;
    int idleTimer_ = 0;
    std::vector<std::string> traceFlags_;
    bool allowStreamedConnected_ = true;
    TIBTransaction* defaultTransaction_ = nullptr;
    QString loginSettingsPath_;
    IBAttachment attachment_;
    std::vector<TIBTransaction*> transactions_;
    std::vector<IBLinkedQuery*> queries_;
};
