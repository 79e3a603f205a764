/*
 * Takes messages from the front of the queue; an empty queue gives nullopt.
 */
#include "host/ui/message_queue.h"

namespace host {

std::optional<QueuedMessage> MessageQueue::Pop() {
    if (queue_.empty()) return std::nullopt;
    QueuedMessage front = queue_.front();
    queue_.pop_front();
    return front;
}

}  // namespace host
