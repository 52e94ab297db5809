#pragma once
// Pieces shared by the two webhooks.

#include <string>
#include <string_view>

#include "JsonWriter.h"

namespace integration {

inline constexpr const char* kApiWebhooks = "BrevantoWebhooks";

// The id text as a number; 0 when it is not one.
long long idNumber(std::string_view text);

// {"documento":...,"operacao":...,"id_integracao":<number>,"dados":<dados>}
std::string envelope(std::string_view documento, std::string_view operacao, long long id, std::string_view dados);

}  // namespace integration
