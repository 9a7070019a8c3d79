// The check every table of words indexed by an id passes when it is compiled: one row an id, each at its place.
#pragma once

#include <cstddef>

namespace camdesign {

// Whether `table` holds exactly `count` rows and row k has the id k (read through `id`), so that a look-up by the
// id's value finds its own row.
template <class Row, std::size_t N, class Id>
constexpr bool rowsInIdOrder(const Row (&table)[N], Id Row::*id, Id count)
{
    if (N != static_cast<std::size_t>(count))
        return false;
    for (std::size_t k = 0; k < N; k++)
        if (static_cast<std::size_t>(table[k].*id) != k)
            return false;
    return true;
}

} // namespace camdesign
