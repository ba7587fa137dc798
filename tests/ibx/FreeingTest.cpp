// Freeing the form's database components newest first, in the form's creation order:
// which freeing commits each transaction, and what a refused commit leaves behind.

#include "IBErrors.h"
#include "IBTestConnection.h"
#include "MinimalQuery.h"
#include "RefusingCommit.h"
#include "TempDatabase.h"

#include <gtest/gtest.h>

#include <QJsonValue>

#include <functional>

namespace {
// Created just before a component, so freed just after it: notes what the databases'
// other attachments see at that moment.
class Probe : public TComponent {
public:
    Probe(TComponent* owner, std::function<void()> look) : TComponent(owner), look_(std::move(look)) {}
    void BeforeDestruction() override { look_(); }

private:
    std::function<void()> look_;
};

struct Moment {
    std::string freed;  // the component freed just before
    bool destinationCommitted;
    bool sourceCommitted;
};
}  // namespace

class Freeing : public ::testing::Test {
protected:
    void SetUp() override
    {
        source.ExecAll({"create table movimento_mes (nosso_numero integer, descricao varchar(40))",
                        "create table pending (note varchar(20))",
                        "insert into movimento_mes values (1, 'Juros')"});
        destination.ExecAll({"create table movimento_geral (nosso_numero integer)",
                             "create table movimento_mes (nosso_numero integer, descricao varchar(40))",
                             "create table pending (note varchar(20))", "insert into movimento_geral values (1)"});
    }

    bool Committed(TempDatabase& db) { return db.Scalar("select count(*) from pending") != "0"; }

    // The form's database components in its creation order, a probe before each.
    void CreateForm()
    {
        auto add = [&](auto* component, const char* name) {
            component->SetName(name);
            return component;
        };
        auto probe = [&](const char* next) {
            new Probe(&form, [this, next] { moments.push_back({next, Committed(destination), Committed(source)}); });
        };
        probe("IbOrigem");
        IbOrigem = NewConnection(&form, "IbOrigem", source);
        probe("IbDestino");
        IbDestino = NewConnection(&form, "IbDestino", destination);
        probe("o_movmes");
        o_movmes = add(new MinimalQuery(&form, nullptr, nullptr, "select * from movimento_mes"), "o_movmes");
        probe("d_movmes");
        d_movmes = add(new MinimalQuery(&form, nullptr, nullptr, "select * from movimento_mes"), "d_movmes");
        probe("IbTrans");
        IbTrans = NewTransaction(&form, "IbTrans", IbOrigem);
        probe("ibTransD");
        ibTransD = NewTransaction(&form, "ibTransD", IbDestino);
        probe("d_apoio");
        d_apoio = add(new MinimalQuery(&form, nullptr, nullptr, ""), "d_apoio");
        probe("d_geral");
        d_geral = add(new MinimalQuery(&form, nullptr, nullptr, "select * from movimento_geral"), "d_geral");
        probe("IBQuery1");
        IBQuery1 = add(new MinimalQuery(&form, nullptr, nullptr, "select count(*) from movimento_mes"), "IBQuery1");
        // The links are made once everything is read.
        IbOrigem->SetDefaultTransaction(IbTrans);
        o_movmes->SetLinks(IbOrigem, IbTrans);
        IBQuery1->SetLinks(IbOrigem, IbTrans);
        d_movmes->SetLinks(IbDestino, ibTransD);
        d_apoio->SetLinks(IbDestino, ibTransD);
        d_geral->SetLinks(IbDestino, ibTransD);
    }

    // A run that inserts into the destination, leaving the entry look-up open or closed.
    void Run(const std::string& note, bool entryLookUpStaysOpen)
    {
        IBQuery1->Open();
        o_movmes->Open();
        // The source only reads; this insert only marks when its transaction commits.
        MinimalQuery marker(nullptr, IbOrigem, IbTrans, "insert into pending values ('source')");
        marker.ExecSQL();
        d_geral->Open();
        d_movmes->Open();
        if (!entryLookUpStaysOpen)
            d_movmes->Close();
        d_apoio->SetSQL("insert into pending values ('" + note + "')");
        d_apoio->ExecSQL();
        ASSERT_FALSE(Committed(source));
        ASSERT_FALSE(Committed(destination));
    }

    // The component after whose freeing each database first shows its commit.
    std::string CommittedAfter(bool Moment::*committed)
    {
        for (const Moment& moment : moments)
            if (moment.*committed)
                return moment.freed;
        return "never";
    }

    TempDatabase source{"origem"};
    TempDatabase destination{"destino"};
    std::vector<Moment> moments;
    TComponent form{nullptr};
    TIBDatabase* IbOrigem = nullptr;
    TIBDatabase* IbDestino = nullptr;
    MinimalQuery* o_movmes = nullptr;
    MinimalQuery* d_movmes = nullptr;
    TIBTransaction* IbTrans = nullptr;
    TIBTransaction* ibTransD = nullptr;
    MinimalQuery* d_apoio = nullptr;
    MinimalQuery* d_geral = nullptr;
    MinimalQuery* IBQuery1 = nullptr;
};

TEST_F(Freeing, EachTransactionCommitsWhenItsLastOpenQueryIsClosedDestinationFirst)
{
    struct Case {
        bool entryLookUpStaysOpen;
        const char* destinationCommitsAfter;
    };
    for (const Case& c : {Case{true, "ibTransD"}, Case{false, "d_geral"}}) {
        SCOPED_TRACE(c.entryLookUpStaysOpen ? "entry look-up open" : "entry look-up closed");
        moments.clear();
        CreateForm();
        Run("pending insert", c.entryLookUpStaysOpen);
        form.FreeComponentsNewestFirst();
        EXPECT_EQ(CommittedAfter(&Moment::destinationCommitted), c.destinationCommitsAfter);
        EXPECT_EQ(CommittedAfter(&Moment::sourceCommitted), "IbTrans");  // the walk stays open until then
        EXPECT_EQ(destination.Scalar("select note from pending"), "pending insert");
        EXPECT_EQ(form.ComponentCount(), 0);
        source.Exec("delete from pending");
        destination.Exec("delete from pending");
    }
}

TEST_F(Freeing, ACommitRefusedAtFreeingIsRaisedAndNothingOfItIsCommitted)
{
    AddCommitRefusal(destination);
    CreateForm();
    Run("refused", true);
    try {
        form.FreeComponentsNewestFirst();
        FAIL() << "the refused commit was not raised";
    } catch (const EIBInterBaseError& error) {
        EXPECT_NE(error.Message().find(refusalText), std::string::npos) << error.Message();
    }
    EXPECT_FALSE(Committed(destination));
    // The freeing stopped at the destination transaction; everything older is untouched.
    EXPECT_EQ(form.FindComponent("ibTransD"), ibTransD);
    EXPECT_TRUE(ibTransD->Active());
    EXPECT_TRUE(IbTrans->Active());
    EXPECT_TRUE(o_movmes->IsOpen());
    EXPECT_FALSE(Committed(source));

    ibTransD->Rollback();  // so that the rest can be freed
}

TEST_F(Freeing, AConnectionFreedBeforeItsTransactionEndsItForGoodAndIgnoresEveryFailure)
{
    AddCommitRefusal(destination);
    struct Case {
        const char* defaultAction;
        const char* note;
        const char* committed;
    };
    // A retaining action would keep the transaction running past the detach, which the
    // server then refuses, leaving the attachment behind.
    const std::vector<Case> cases = {
        {"TACommit", "kept", "1"},
        {"TACommit", "refused", "0"},
        {"TACommitRetaining", "kept", "1"},
        {"TARollbackRetaining", "kept", "0"},
        {"TARollback", "kept", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.defaultAction) + " " + c.note);
        TComponent owner(nullptr);
        TIBTransaction* transaction = NewTransaction(&owner, "ibTransD", nullptr);
        TIBDatabase* connection = NewConnection(&owner, "IbDestino", destination);
        transaction->SetDefaultDatabase(connection);
        transaction->SetAutoStopAction(saNone);
        transaction->ReadProperty("DefaultAction", QJsonValue(c.defaultAction));
        MinimalQuery insert(nullptr, connection, transaction,
                            std::string("insert into pending values ('") + c.note + "')");
        insert.ExecSQL();
        owner.FreeComponent(connection);  // newest first: the connection goes before its transaction
        EXPECT_FALSE(transaction->Active());
        EXPECT_EQ(destination.Scalar("select count(*) from pending"), c.committed);
        EXPECT_EQ(destination.Scalar("select count(*) from mon$attachments where mon$attachment_id <> "
                                     "current_connection and mon$system_flag = 0"),
                  "0");
        EXPECT_EQ(transaction->DefaultDatabase(), nullptr);
        destination.Exec("delete from pending");
    }
}
