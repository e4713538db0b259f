/*
 * Writes the common list options into an argument table; untouched defaults give just limit 1000
 * and sort_by "new".
 */
#include "backend/requests/BaseOptions.h"

namespace BNServer {

void BaseOptions::UpdateArgs(JsonTable& args) const {
    args.Set("limit", JsonValue(limit));
    if (sortBy) args.Set("sort_by", JsonValue(*sortBy));
    // Negative means unset; 0 is sent.
    if (hitsSize >= 0) args.Set("hits_size", JsonValue(hitsSize));
    if (orderSize >= 0) args.Set("order_size", JsonValue(orderSize));
    if (queryText) args.Set("query_text", JsonValue(*queryText));
    if (filterBy) args.Set("filter_by", JsonValue(*filterBy));
}

}  // namespace BNServer
