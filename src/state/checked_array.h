#pragma once
// Zero-based arrays with declared upper bounds (an array with bounds (6, 20)
// holds 7 x 21 cells). Every access is checked: an index outside the bounds
// throws a clear error instead of touching memory the array does not own.

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

namespace state {

class IndexError : public std::out_of_range {
 public:
  using std::out_of_range::out_of_range;
};

template <typename T, int Rank>
class Array {
 public:
  Array() { bounds_.fill(-1); }
  // name is used in error messages; bounds are the upper bounds per dimension.
  template <typename... B>
  explicit Array(const char* name, B... bounds) : name_(name), bounds_{static_cast<int>(bounds)...} {
    static_assert(sizeof...(B) == Rank, "one upper bound per dimension");
    size_t size = 1;
    for (int b : bounds_) size *= static_cast<size_t>(b + 1);
    data_.assign(size, T{});
  }

  template <typename... I>
  T& operator()(I... index) {
    return data_[offset({static_cast<long long>(index)...})];
  }
  template <typename... I>
  const T& operator()(I... index) const {
    return data_[offset({static_cast<long long>(index)...})];
  }

  int upper(int dimension = 0) const { return bounds_.at(static_cast<size_t>(dimension)); }
  size_t size() const { return data_.size(); }
  void fill(const T& value) { std::fill(data_.begin(), data_.end(), value); }
  // Gives the array new upper bounds; every cell starts again at its default.
  template <typename... B>
  void redim(B... bounds) {
    *this = Array(name_, bounds...);
  }
  T* data() { return data_.data(); }
  const T* data() const { return data_.data(); }
  const char* name() const { return name_; }

 private:
  size_t offset(std::array<long long, Rank> index) const {
    size_t off = 0;
    for (int d = 0; d < Rank; ++d) {
      const long long i = index[static_cast<size_t>(d)];
      const int ub = bounds_[static_cast<size_t>(d)];
      if (i < 0 || i > ub) throw IndexError(describe(index));
      off = off * static_cast<size_t>(ub + 1) + static_cast<size_t>(i);
    }
    return off;
  }
  std::string describe(const std::array<long long, Rank>& index) const {
    std::string s = std::string("index out of range: ") + (name_ ? name_ : "array") + "(";
    for (int d = 0; d < Rank; ++d) {
      if (d) s += ", ";
      s += std::to_string(index[static_cast<size_t>(d)]);
    }
    s += ") with upper bounds (";
    for (int d = 0; d < Rank; ++d) {
      if (d) s += ", ";
      s += std::to_string(bounds_[static_cast<size_t>(d)]);
    }
    return s + ")";
  }

  const char* name_ = "";
  std::array<int, Rank> bounds_;
  std::vector<T> data_;
};

template <typename T>
using Array1 = Array<T, 1>;
template <typename T>
using Array2 = Array<T, 2>;
template <typename T>
using Array3 = Array<T, 3>;

}  // namespace state
