/*
 * Holds one process-wide webhook poster, default-constructed and so false until
 * installWebhookPoster replaces it.
 */
#include "Webhooks.h"

namespace lifecycle {

namespace {
WebhookPoster& installed() {
    static WebhookPoster p;
    return p;
}
}  // namespace

void installWebhookPoster(WebhookPoster poster) { installed() = std::move(poster); }

const WebhookPoster& webhookPoster() { return installed(); }

}  // namespace lifecycle
