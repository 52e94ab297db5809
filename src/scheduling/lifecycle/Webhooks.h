#pragma once
// The two webhooks a close or reopen posts, as the module wires them (the screens may not
// reach the integration themselves). Each answers "OK" or the text of the failure; a call
// runs while the closing transaction holds the order's lock and is bounded by the HTTP
// client's timeouts. Without a poster installed no webhook is posted.

#include <QString>
#include <functional>

namespace lifecycle {

struct WebhookPoster {
    std::function<QString(double orderId, const QString& operation)> postOrder;
    std::function<QString(double orderId, const QString& operation, const QString& kind)> postReclassification;
    explicit operator bool() const { return postOrder && postReclassification; }
};

void installWebhookPoster(WebhookPoster poster);
const WebhookPoster& webhookPoster();

}  // namespace lifecycle
