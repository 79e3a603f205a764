/*
 * Puts the application on the accessibility bus, answers the calls that come in and sends events
 * for what changes. StartAtspiBridge finds the bus, opens a connection and gives it to an
 * AtspiBridge, whose Start registers the application before the watch thread begins. Method calls
 * go through Filter into a queue, from which Serve takes them one at a time for the dispatch to
 * answer. Changes go the other way: the events object makes signals of them, and SendAll sends
 * those with a listener. Both ways share one connection, one tree and one context.
 */
#include "host/access/atspi_bridge.h"

#include <deque>

#include <dbus/dbus.h>

#include "host/access/access_tree.h"
#include "host/access/atspi_bus.h"
#include "host/access/atspi_dispatch.h"
#include "host/access/atspi_events.h"
#include "host/access/atspi_listeners.h"
#include "host/access/atspi_protocol.h"
#include "host/access/dbus_codec.h"
#include "host/access/dbus_watch_thread.h"

namespace host {
namespace {

// The longest wait for each of the two blocking calls made while starting, Embed and
// GetRegisteredEvents, so a slow registry can hold up the start by about six seconds at worst.
constexpr int kEmbedTimeoutMs = 3000;
constexpr const char* kRegistryName = "org.a11y.atspi.Registry";
constexpr const char* kRegistryPath = "/org/a11y/atspi/registry";
constexpr const char* kRegistryInterface = "org.a11y.atspi.Registry";

// Ends a connection made here (a private one must be closed before its last reference goes).
struct ConnectionCloser {
    void operator()(DBusConnection* connection) const {
        dbus_connection_close(connection);
        dbus_connection_unref(connection);
    }
};
using Connection = std::unique_ptr<DBusConnection, ConnectionCloser>;

// A Message owns exactly one reference. A message that is only borrowed, as in a filter, needs a
// reference of its own before it is wrapped.
struct MessageUnref {
    void operator()(DBusMessage* message) const { dbus_message_unref(message); }
};
using Message = std::unique_ptr<DBusMessage, MessageUnref>;

// The connection is private, so closing it cannot disturb another user of libdbus in the same
// process. The result is null when opening or registering fails.
Connection Connect(const std::string& address) {
    DBusError error;
    dbus_error_init(&error);
    Connection connection(dbus_connection_open_private(address.c_str(), &error));
    // Registering is what gives the connection its unique name, which the bridge's constructor
    // reads for every reference it hands out.
    if (connection && !dbus_bus_register(connection.get(), &error)) connection.reset();
    dbus_error_free(&error);
    // With this flag on, libdbus ends the process when the bus goes away; losing the bus must not
    // take the program with it.
    if (connection) dbus_connection_set_exit_on_disconnect(connection.get(), FALSE);
    return connection;
}

// The registry's answer to the application's registration: where the application hangs.
bool Embed(DBusConnection* connection, AtspiContext& context) {
    Message call(dbus_message_new_method_call(kRegistryName, std::string(kAtspiRootPath).c_str(),
                                              "org.a11y.atspi.Socket", "Embed"));
    // The argument is a pair of our unique bus name and the application's own object path, by
    // which the registry can call back.
    if (!call || !AppendArguments(call.get(), {context.Ref(AccessRef{})})) return false;
    DBusError error;
    dbus_error_init(&error);
    Message reply(
        dbus_connection_send_with_reply_and_block(connection, call.get(), kEmbedTimeoutMs, &error));
    dbus_error_free(&error);
    if (!reply) return false;
    const std::optional<std::vector<DBusValue>> values = ReadArguments(reply.get());
    // The signature is checked before the items are read, so both strings are known to be there.
    if (!values || SignatureOf(*values) != "(so)") return false;
    // ParentRef gives these two as the application's parent; while the name is empty it answers
    // with the null reference.
    context.DesktopName = values->front().Items[0].Text;
    context.DesktopPath = values->front().Items[1].Text;
    return true;
}

// The events clients listen to now; from then on the registry's signals keep the list. A
// registry that cannot say leaves every event counted as heard.
void AskListeners(DBusConnection* connection, AtspiListeners& listeners) {
    // The matches are asked for before the list is. A listener that registers in between then
    // arrives as a signal instead of being missed.
    for (const char* member : {"EventListenerRegistered", "EventListenerDeregistered"}) {
        const std::string rule = std::string("type='signal',interface='") + kRegistryInterface +
                                 "',member='" + member + "'";
        dbus_bus_add_match(connection, rule.c_str(), nullptr);  // sent, not waited for
    }
    Message call(dbus_message_new_method_call(kRegistryName, kRegistryPath, kRegistryInterface,
                                              "GetRegisteredEvents"));
    if (!call) return;
    DBusError error;
    dbus_error_init(&error);
    Message reply(
        dbus_connection_send_with_reply_and_block(connection, call.get(), kEmbedTimeoutMs, &error));
    dbus_error_free(&error);
    const std::optional<std::vector<DBusValue>> values =
        reply ? ReadArguments(reply.get()) : std::nullopt;
    // An answer of another shape counts as no answer, and returning before Known keeps every event
    // sent.
    if (!values || values->size() != 1 || values->front().Signature() != "a(ss)") return;
    for (const DBusValue& listener : values->front().Items) {
        listeners.Add(listener.Items[0].Text, listener.Items[1].Text);
    }
    // Called after the last Add, so the list is not taken as complete while it is being filled.
    listeners.Known();
}

// Owns all that lives as long as the connection does. Filter only collects method calls and Serve
// answers them, so no handler runs inside libdbus's dispatching.
class AtspiBridge : public AccessObserver {
  public:
    // The dispatch and the events are tied to the context before it is filled in, which works as
    // long as their constructors do not read it. The tree and the bus name are set in the body,
    // before Start can use them.
    AtspiBridge(Application& app, Connection connection)
        : connection_(std::move(connection)), tree_(app), dispatch_(context_), events_(context_) {
        context_.Tree = &tree_;
        context_.BusName = dbus_bus_get_unique_name(connection_.get());
        // Held weakly, so the context does not keep the mailbox alive; a task handed over after
        // the mailbox is gone is dropped.
        const std::weak_ptr<LoopMailbox> mailbox = app.Mailbox();
        context_.Later = [mailbox](std::function<void()> task) {
            if (auto box = mailbox.lock()) box->Post(std::move(task));
        };
    }

    ~AtspiBridge() override {
        // The watch goes first, since its callback uses this bridge; then the filter, which holds
        // a bare pointer to it. The connection itself closes later, as a member.
        watcher_.reset();
        if (connection_) dbus_connection_remove_filter(connection_.get(), Filter, this);
    }

    // The order matters: the filter is in place before the registry learns of the application, so
    // no call slips past it, and the watch starts only after the two blocking calls are done.
    // False at any step means the bridge is to be thrown away.
    bool Start() {
        if (!dbus_connection_add_filter(connection_.get(), Filter, this, nullptr)) return false;
        events_.Seed(AccessRef{});
        if (!Embed(connection_.get(), context_)) return false;
        AskListeners(connection_.get(), listeners_);
        watcher_ = std::make_unique<DBusWatchThread>(connection_.get(), tree_.App().Mailbox(),
                                                     [this] { Serve(); });
        return watcher_->Started();
    }

    void ControlChanged(Control& control, AccessChange change) override {
        SendAll(events_.ForChange(control, change));
    }

    void TextChanged(Control& control, bool inserted, std::size_t offset,
                     std::u32string_view text) override {
        SendAll(events_.ForText(control, inserted, offset, text));
    }

  private:
    // Calls wait for Serve; the registry's news of listeners is taken at once; everything else
    // is left to libdbus.
    static DBusHandlerResult Filter(DBusConnection*, DBusMessage* message, void* self) {
        if (dbus_message_get_type(message) == DBUS_MESSAGE_TYPE_SIGNAL) {
            static_cast<AtspiBridge*>(self)->ListenerNews(message);
            // Signals are looked at but not claimed, so libdbus and other filters still get them.
            return DBUS_HANDLER_RESULT_NOT_YET_HANDLED;
        }
        if (dbus_message_get_type(message) != DBUS_MESSAGE_TYPE_METHOD_CALL) {
            return DBUS_HANDLER_RESULT_NOT_YET_HANDLED;
        }
        // libdbus lends the message only for the length of the filter call. The extra reference
        // keeps it alive in the queue, and Message gives it back.
        dbus_message_ref(message);
        static_cast<AtspiBridge*>(self)->calls_.emplace_back(message);
        // Claiming the call keeps libdbus from answering it with an unknown-method error of its
        // own.
        return DBUS_HANDLER_RESULT_HANDLED;
    }

    void ListenerNews(DBusMessage* message) {
        const bool added =
            dbus_message_is_signal(message, kRegistryInterface, "EventListenerRegistered");
        if (!added &&
            !dbus_message_is_signal(message, kRegistryInterface, "EventListenerDeregistered"))
            return;
        const std::optional<std::vector<DBusValue>> args = ReadArguments(message);
        // Two leading strings are needed; further arguments are ignored, and a signal of another
        // shape changes nothing.
        if (!args || args->size() < 2 || (*args)[0].Type != 's' || (*args)[1].Type != 's') return;
        if (added) {
            listeners_.Add((*args)[0].Text, (*args)[1].Text);
        } else {
            listeners_.Remove((*args)[0].Text, (*args)[1].Text);
        }
    }

    // Answers what has come, writes the answers, and goes on while writing brought in more
    // (a client that sends its next call at once); after kServeRounds the rest waits for a task
    // of its own, so a flood of calls cannot hold the loop.
    void Serve() {
        // A round either answers one call or flushes. With 3 calls waiting, rounds 0 to 2 answer
        // them and round 3 writes and returns if nothing new came; with 100 waiting, 64 are
        // answered and 36 are left for the next task.
        constexpr int kServeRounds = 64;
        DBusConnection* connection = connection_.get();
        for (int round = 0; round < kServeRounds; ++round) {
            // Runs what libdbus has queued through Filter, which fills calls_; the loop has no
            // body because the work is done in the filter.
            while (dbus_connection_dispatch(connection) == DBUS_DISPATCH_DATA_REMAINS) {
            }
            if (!calls_.empty()) {
                // The call leaves the queue before it is answered. Its handler may run a nested
                // loop that enters Serve again, and a call still in the queue would be answered
                // twice.
                Message call = std::move(calls_.front());
                calls_.pop_front();
                Answer(call.get());
                continue;
            }
            Flush();
            if (dbus_connection_get_dispatch_status(connection) != DBUS_DISPATCH_DATA_REMAINS)
                return;
        }
        watcher_->ServeSoon();
    }

    void Answer(DBusMessage* message) {
        // libdbus gives null for a header field the message lacks, and a std::string must not be
        // made from null. A call without an interface thus arrives with an empty one, which the
        // dispatch resolves by member.
        const auto text = [](const char* value) {
            return std::string(value != nullptr ? value : "");
        };
        DBusCall call{text(dbus_message_get_path(message)),
                      text(dbus_message_get_interface(message)),
                      text(dbus_message_get_member(message)),
                      {}};
        // Stands as the answer when the arguments cannot be read; otherwise the dispatch's answer
        // replaces it.
        DBusReply answer = AtspiError(kErrorInvalidArgs, "arguments too large");
        if (std::optional<std::vector<DBusValue>> args = ReadArguments(message)) {
            call.Args = std::move(*args);
            answer = dispatch_.Call(call);
        }
        // Tested after the dispatch has run: a caller that wants no reply still gets its call
        // carried out.
        if (dbus_message_get_no_reply(message)) return;
        Message reply(answer.IsError() ? dbus_message_new_error(message, answer.ErrorName.c_str(),
                                                                answer.ErrorMessage.c_str())
                                       : dbus_message_new_method_return(message));
        // A reply whose values could not all be appended is dropped whole and replaced by an
        // error, so a client never gets half an answer.
        if (!reply || !AppendArguments(reply.get(), answer.Values)) {
            reply.reset(dbus_message_new_error(message, DBUS_ERROR_NO_MEMORY,
                                               "the answer could not be made"));
        }
        if (reply) dbus_connection_send(connection_.get(), reply.get(), nullptr);
    }

    void SendAll(const std::vector<DBusSignal>& signals) {
        bool sent = false;
        for (const DBusSignal& signal : signals) {
            // Signals nobody listens to are not even built, which keeps frequent changes cheap.
            if (!listeners_.Hears(signal)) continue;
            sent = true;
            Message message(dbus_message_new_signal(signal.Path.c_str(), signal.Interface.c_str(),
                                                    signal.Member.c_str()));
            if (message && AppendArguments(message.get(), signal.Args)) {
                dbus_connection_send(connection_.get(), message.get(), nullptr);
            }
        }
        if (!sent) return;
        Flush();
        // There is no watch before the last step of Start. Calls that Flush read in are left to a
        // task of their own, because answering them here would run them in the middle of a
        // control's change.
        if (watcher_ &&
            dbus_connection_get_dispatch_status(connection_.get()) == DBUS_DISPATCH_DATA_REMAINS) {
            watcher_->ServeSoon();
        }
    }

    // Writes what waits to be sent, as far as the socket takes it now; the rest goes when the
    // watch sees the socket writable. Writing may read what came meanwhile into libdbus's
    // queue, where no descriptor shows it: Serve goes on with it, or a serve task is asked for.
    void Flush() {
        DBusConnection* connection = connection_.get();
        if (!dbus_connection_get_is_connected(connection)) return;
        dbus_connection_read_write(connection, 0);
    }

    // The order of the members counts: the connection is declared first and so destroyed last,
    // after the queued messages, and the context stands before the dispatch and the events, which
    // are built from it.
    Connection connection_;
    AccessTree tree_;
    AtspiContext context_;
    AtspiDispatch dispatch_;
    AtspiEvents events_;
    AtspiListeners listeners_;
    // Calls taken by Filter and not answered yet, oldest first.
    std::deque<Message> calls_;
    std::unique_ptr<DBusWatchThread> watcher_;
};

}  // namespace

std::unique_ptr<AccessObserver> StartAtspiBridge(
    Application& app, const std::function<std::string()>& rootWindowAddress) {
    const std::string address = FindAccessibilityBus(rootWindowAddress);
    if (address.empty()) return nullptr;
    Connection connection = Connect(address);
    if (!connection) return nullptr;
    auto bridge = std::make_unique<AtspiBridge>(app, std::move(connection));
    // A bridge that failed to start is destroyed on return, and its connection is closed with it.
    if (!bridge->Start()) return nullptr;
    return bridge;
}

}  // namespace host
