// Writes the text of the window's hidden label Data0 as C++ string-literal lines: the first
// 65,536 hexadecimal digits of the fractional part of pi, lower case. Run at build time:
//     kv_data0_digits <output file>
//
// pi = 16 atan(1/5) − 4 atan(1/239) (Machin), summed in fixed point with 64-bit words.
// Neighbouring terms of a series are taken together over one common denominator, so that a
// pass over the number divides it once for several terms; the divisions use a
// precomputed reciprocal.

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

using u64 = uint64_t;
using u128 = unsigned __int128;

constexpr int kDigits = 65536;
constexpr int kGuardWords = 3;

// Division of a two-word number by a fixed one-word divisor (Möller and Granlund, 2011).
class Divisor {
public:
    explicit Divisor(u64 divisor)
        : shift_(__builtin_clzll(divisor)), d_(divisor << shift_), inverse_(static_cast<u64>(~u128(0) / d_)) {}

    // (r · 2^64 + w) / divisor for r < divisor; r becomes the remainder.
    u64 Divide(u64& r, u64 w) const {
        const u64 nh = (r << shift_) | ((w >> 1) >> (63 - shift_));
        const u64 nl = w << shift_;
        u128 q = u128(inverse_) * nh;
        q += (u128(nh + 1) << 64) | nl;
        u64 qh = static_cast<u64>(q >> 64);
        const u64 ql = static_cast<u64>(q);
        u64 rem = nl - qh * d_;
        const u64 over = -static_cast<u64>(rem > ql);
        qh += over;
        rem += over & d_;
        if (rem >= d_) {
            ++qh;
            rem -= d_;
        }
        r = rem >> shift_;
        return qh;
    }

private:
    int shift_;
    u64 d_;
    u64 inverse_;
};

// Adds mult · atan(1/m) to the sum held as positive and negative parts, word 0 the integer
// part. Terms go `group` at a time: Σ (−1)^i / (m^2i (2(k+i)+1)) = P / Q over the group.
void AddArctan(std::vector<u128>& positive, std::vector<u128>& negative, u64 m, u64 mult, int group) {
    const size_t n = positive.size();
    std::vector<u64> x(n, 0);  // mult / m^(2k+1)
    {
        const Divisor byM(m);
        u64 r = 0;
        for (size_t i = 0; i < n; ++i) x[i] = byM.Divide(r, i == 0 ? mult : 0);
    }
    const u64 m2 = m * m;
    u64 step = 1;
    for (int i = 0; i < group; ++i) step *= m2;
    const Divisor advance(step);
    size_t first = 0;
    for (u64 k = 0;; k += group) {
        while (first < n && x[first] == 0) ++first;
        if (first == n) break;
        u64 q = 1;
        for (int i = 0; i + 1 < group; ++i) q *= m2;
        for (int i = 0; i < group; ++i) q *= 2 * (k + i) + 1;
        int64_t p = 0;
        for (int i = 0; i < group; ++i) {
            int64_t t = 1;
            for (int l = 0; l + 1 + i < group; ++l) t *= static_cast<int64_t>(m2);
            for (int l = 0; l < group; ++l)
                if (l != i) t *= static_cast<int64_t>(2 * (k + l) + 1);
            p += (i % 2) ? -t : t;
        }
        std::vector<u128>& sum = (k % 2) ? negative : positive;
        const Divisor byQ(q);
        u64 rq = 0, rx = 0;
        for (size_t i = first; i < n; ++i) {
            const u64 w = x[i];
            sum[i] += u128(byQ.Divide(rq, w)) * static_cast<u64>(p);
            x[i] = advance.Divide(rx, w);
        }
    }
}

// Carries a part of the sum into plain words.
std::vector<u64> Normalised(const std::vector<u128>& part) {
    std::vector<u64> words(part.size());
    u128 carry = 0;
    for (size_t i = part.size(); i-- > 0;) {
        const u128 s = part[i] + carry;
        words[i] = static_cast<u64>(s);
        carry = s >> 64;
    }
    return words;
}

std::string PiHexDigits() {
    const size_t n = 1 + kDigits / 16 + kGuardWords;
    std::vector<u128> positive(n, 0), negative(n, 0);
    // With groups of 3 and 2 every P and Q stays below 2^63 for all the terms needed.
    AddArctan(positive, negative, 5, 16, 3);
    AddArctan(negative, positive, 239, 4, 2);
    const std::vector<u64> p = Normalised(positive), q = Normalised(negative);
    std::vector<u64> pi(n);
    u64 borrow = 0;
    for (size_t i = n; i-- > 0;) {
        const u128 d = u128(p[i]) - q[i] - borrow;
        pi[i] = static_cast<u64>(d);
        borrow = (d >> 64) ? 1 : 0;
    }
    if (pi[0] != 3) return "";
    static const char kHex[] = "0123456789abcdef";
    std::string digits;
    for (size_t i = 1; digits.size() < static_cast<size_t>(kDigits); ++i)
        for (int shift = 60; shift >= 0; shift -= 4) digits += kHex[(pi[i] >> shift) & 15];
    digits.resize(kDigits);
    return digits;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output file>\n", argv[0]);
        return 2;
    }
    const std::string digits = PiHexDigits();
    if (digits.size() != static_cast<size_t>(kDigits)) {
        std::fprintf(stderr, "the digits of pi came out wrong\n");
        return 1;
    }
    // Written beside the output and moved into place whole.
    const std::string out = argv[1], part = out + ".part";
    {
        std::ofstream file(part, std::ios::binary | std::ios::trunc);
        for (size_t i = 0; i < digits.size(); i += 128) file << '"' << digits.substr(i, 128) << "\"\n";
        if (!file.flush()) {
            std::fprintf(stderr, "cannot write %s\n", part.c_str());
            std::remove(part.c_str());
            return 1;
        }
    }
    if (std::rename(part.c_str(), out.c_str()) != 0) {
        std::fprintf(stderr, "cannot move %s into place\n", out.c_str());
        std::remove(part.c_str());
        return 1;
    }
    return 0;
}
