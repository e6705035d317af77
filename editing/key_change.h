#pragma once
// What follows a new key signature besides its picture: the key-name label and the
// tunings that are built from the key's tonic.

namespace kv {

class MW;

// Shows the name of keyN and computes the key-based tuning in force (Pythagorean, just,
// harmonic) again for it; the other tunings do not depend on the key.
void FollowKey(MW& w);

}  // namespace kv
