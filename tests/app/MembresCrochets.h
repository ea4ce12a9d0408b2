/*
 * Walks a table of std::function members and hands a visitor the dotted name of each hook and
 * whether it is filled. ParcourirCrochets recurses by type: for an aggregate, Compter finds the
 * number of members, Liens ties them into a tuple of references, and NomMembre names each index. A
 * name is made by instantiating Texte with the address of the same member in an object that is
 * declared without being defined, then cutting the identifier out with NomDansTexte. Value and
 * name are matched by index alone, so both must come from the same Liens order, the order of
 * declaration.
 */
#pragma once
// The members of a hook table, each with its name, read from the struct
// itself: a member added to a table is seen without anyone listing it. A
// table is an aggregate of at most 64 members; the names come from the
// compiler's text of a pointer to the member.

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

namespace vt::essai {

namespace membres {

// Converts to anything: counts how many of them the aggregate accepts.
struct Quelconque {
  // The target type is deduced from the member being initialised, so one Quelconque can stand for
  // a std::function, a number or a nested aggregate alike. It needs no body because Compter names
  // it inside a requires expression, which is not evaluated.
  template <class T>
  operator T() const;
};

// Counts by trial: the pack A holds one Quelconque for each initialiser already accepted, and
// callers leave it empty. For a struct of three members, T is accepted with one, two and three
// initialisers and refused with four, at which point A holds three types and the result is 3. A
// nested aggregate or std::array counts as one member, since Quelconque converts to it whole.
template <class T, class... A>
constexpr std::size_t Compter() {
  // Giving fewer initialisers than members is valid, the rest being initialised as if from empty
  // braces. So each member after the first must accept that, or the first trial is refused and the
  // count stops at 0. An empty struct also gives 0, as it takes no initialiser.
  if constexpr (requires { T{A{}..., Quelconque{}}; })
    return Compter<T, A..., Quelconque>();
  else
    return sizeof...(A);
}

// Never defined: only the addresses of its members are named.
template <class T>
extern const T objetFictif;

// Returns a tuple of const references to the members of t, in the order they are declared. Nothing
// is copied, so the tuple must not outlive t. It is constexpr because NomMembre calls it within a
// template argument, where the address of the member has to be a constant expression.
template <class T>
constexpr auto Liens(const T& t) {
  // Depends on T alone, not on the value of t, so it is a constant even though t is a function
  // parameter, and can choose the branch below.
  constexpr std::size_t N = Compter<T>();
  // Without this check a larger struct would match no branch, the return type would be deduced as
  // void, and the error would show up far away in std::get or std::tuple_size. To raise the limit,
  // add the branches for the new counts and change the number here together.
  static_assert(N <= 64, "a hook table of more members than this reader knows");
  // A structured binding must list exactly as many names as the struct has members, and the list
  // cannot be generated from N, hence one branch for each count. As N depends on T, the branches
  // not chosen are discarded without being instantiated; with a plain if, each of them would have
  // to compile for T.
  if constexpr (N == 0) {
    // A structured binding needs at least one name, so the empty struct gets its own branch. The
    // empty tuple makes the walk in ParcourirCrochets expand to nothing.
    return std::tie();
  } else if constexpr (N == 1) {
    // The reference in auto& matters: each name then stands for the member of t itself. With a
    // plain auto the names would refer to the members of a local copy, and the tuple would be left
    // with dangling references.
    auto& [m0] = t;
    return std::tie(m0);
  } else if constexpr (N == 2) {
    auto& [m0,m1] = t;
    return std::tie(m0,m1);
  } else if constexpr (N == 3) {
    auto& [m0,m1,m2] = t;
    return std::tie(m0,m1,m2);
  } else if constexpr (N == 4) {
    // The position in the tuple is the index used everywhere else: with four members, std::get<2>
    // gives m2, the third one declared. Swapping two names in any of these lists would pair a
    // hook's state with the name of another.
    auto& [m0,m1,m2,m3] = t;
    return std::tie(m0,m1,m2,m3);
  } else if constexpr (N == 5) {
    auto& [m0,m1,m2,m3,m4] = t;
    return std::tie(m0,m1,m2,m3,m4);
  } else if constexpr (N == 6) {
    auto& [m0,m1,m2,m3,m4,m5] = t;
    return std::tie(m0,m1,m2,m3,m4,m5);
  } else if constexpr (N == 7) {
    auto& [m0,m1,m2,m3,m4,m5,m6] = t;
    return std::tie(m0,m1,m2,m3,m4,m5,m6);
  } else if constexpr (N == 8) {
    auto& [m0,m1,m2,m3,m4,m5,m6,m7] = t;
    return std::tie(m0,m1,m2,m3,m4,m5,m6,m7);
  } else if constexpr (N == 9) {
    auto& [m0,m1,m2,m3,m4,m5,m6,m7,m8] = t;
    return std::tie(m0,m1,m2,m3,m4,m5,m6,m7,m8);
  } else if constexpr (N == 10) {
    auto& [m0,m1,m2,m3,m4,m5,m6,m7,m8,m9] = t;
    return std::tie(m0,m1,m2,m3,m4,m5,m6,m7,m8,m9);
  } else if constexpr (N == 11) {
    auto& [m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10] = t;
    return std::tie(m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10);
  } else if constexpr (N == 12) {
    auto& [m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11] = t;
    return std::tie(m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11);
  } else if constexpr (N == 13) {
    auto& [m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12] = t;
    return std::tie(m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12);
  } else if constexpr (N == 14) {
    auto& [m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13] = t;
    return std::tie(m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13);
  } else if constexpr (N == 15) {
    auto& [m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14] = t;
    return std::tie(m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14);
  } else if constexpr (N == 16) {
    auto& [m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15] = t;
    return std::tie(m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15);
  } else if constexpr (N == 17) {
    auto& [m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16] = t;
    return std::tie(m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16);
  } else if constexpr (N == 18) {
    auto& [m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17] = t;
    return std::tie(m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17);
  } else if constexpr (N == 19) {
    auto& [m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18] = t;
    return std::tie(m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18);
  } else if constexpr (N == 20) {
    auto& [m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18,m19] = t;
    return std::tie(m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18,m19);
  } else if constexpr (N == 21) {
    auto& [m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18,m19,m20] = t;
    return std::tie(m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18,m19,m20);
  } else if constexpr (N == 22) {
    auto& [m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18,m19,m20,m21] = t;
    return std::tie(m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18,m19,m20,m21);
  } else if constexpr (N == 23) {
    auto& [m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18,m19,m20,m21,m22] = t;
    return std::tie(m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18,m19,m20,m21,m22);
  } else if constexpr (N == 24) {
    auto& [m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18,m19,m20,m21,m22,m23] = t;
    return std::tie(m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18,m19,m20,m21,m22,m23);
  } else if constexpr (N == 25) {
    auto& [m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18,m19,m20,m21,m22,m23,m24] = t;
    return std::tie(m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18,m19,m20,m21,m22,m23,m24);
  } else if constexpr (N == 26) {
    auto& [m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18,m19,m20,m21,m22,m23,m24,m25] = t;
    return std::tie(m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18,m19,m20,m21,m22,m23,m24,m25);
  } else if constexpr (N == 27) {
    auto& [m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18,m19,m20,m21,m22,m23,m24,m25,m26] = t;
    return std::tie(m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18,m19,m20,m21,m22,m23,m24,m25,m26);
  } else if constexpr (N == 28) {
    auto& [m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18,m19,m20,m21,m22,m23,m24,m25,m26,m27] = t;
    return std::tie(m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18,m19,m20,m21,m22,m23,m24,m25,m26,m27);
  } else if constexpr (N == 29) {
    auto& [m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18,m19,m20,m21,m22,m23,m24,m25,m26,m27,m28] = t;
    return std::tie(m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18,m19,m20,m21,m22,m23,m24,m25,m26,m27,m28);
  } else if constexpr (N == 30) {
    auto& [m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18,m19,m20,m21,m22,m23,m24,m25,m26,m27,m28,m29] = t;
    return std::tie(m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18,m19,m20,m21,m22,m23,m24,m25,m26,m27,m28,m29);
  } else if constexpr (N == 31) {
    auto& [m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18,m19,m20,m21,m22,m23,m24,m25,m26,m27,m28,m29,m30] = t;
    return std::tie(m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18,m19,m20,m21,m22,m23,m24,m25,m26,m27,m28,m29,m30);
  } else if constexpr (N == 32) {
    auto& [m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18,m19,m20,m21,m22,m23,m24,m25,m26,m27,m28,m29,m30,m31] = t;
    return std::tie(m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18,m19,m20,m21,m22,m23,m24,m25,m26,m27,m28,m29,m30,m31);
  } else if constexpr (N == 33) {
    auto& [m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18,m19,m20,m21,m22,m23,m24,m25,m26,m27,m28,m29,m30,m31,m32] = t;
    return std::tie(m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18,m19,m20,m21,m22,m23,m24,m25,m26,m27,m28,m29,m30,m31,m32);
  } else if constexpr (N == 34) {
    auto& [m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18,m19,m20,m21,m22,m23,m24,m25,m26,m27,m28,m29,m30,m31,m32,m33] = t;
    return std::tie(m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18,m19,m20,m21,m22,m23,m24,m25,m26,m27,m28,m29,m30,m31,m32,m33);
  } else if constexpr (N == 35) {
    auto& [m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18,m19,m20,m21,m22,m23,m24,m25,m26,m27,m28,m29,m30,m31,m32,m33,m34] = t;
    return std::tie(m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18,m19,m20,m21,m22,m23,m24,m25,m26,m27,m28,m29,m30,m31,m32,m33,m34);
  } else if constexpr (N == 36) {
    auto& [m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18,m19,m20,m21,m22,m23,m24,m25,m26,m27,m28,m29,m30,m31,m32,m33,m34,m35] = t;
    return std::tie(m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18,m19,m20,m21,m22,m23,m24,m25,m26,m27,m28,m29,m30,m31,m32,m33,m34,m35);
  } else if constexpr (N == 37) {
    auto& [m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18,m19,m20,m21,m22,m23,m24,m25,m26,m27,m28,m29,m30,m31,m32,m33,m34,m35,m36] = t;
    return std::tie(m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18,m19,m20,m21,m22,m23,m24,m25,m26,m27,m28,m29,m30,m31,m32,m33,m34,m35,m36);
  } else if constexpr (N == 38) {
    auto& [m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18,m19,m20,m21,m22,m23,m24,m25,m26,m27,m28,m29,m30,m31,m32,m33,m34,m35,m36,m37] = t;
    return std::tie(m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18,m19,m20,m21,m22,m23,m24,m25,m26,m27,m28,m29,m30,m31,m32,m33,m34,m35,m36,m37);
  } else if constexpr (N == 39) {
    auto& [m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18,m19,m20,m21,m22,m23,m24,m25,m26,m27,m28,m29,m30,m31,m32,m33,m34,m35,m36,m37,m38] = t;
    return std::tie(m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18,m19,m20,m21,m22,m23,m24,m25,m26,m27,m28,m29,m30,m31,m32,m33,m34,m35,m36,m37,m38);
  } else if constexpr (N == 40) {
    auto& [m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18,m19,m20,m21,m22,m23,m24,m25,m26,m27,m28,m29,m30,m31,m32,m33,m34,m35,m36,m37,m38,m39] = t;
    return std::tie(m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18,m19,m20,m21,m22,m23,m24,m25,m26,m27,m28,m29,m30,m31,m32,m33,m34,m35,m36,m37,m38,m39);
  } else if constexpr (N == 41) {
    auto& [m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18,m19,m20,m21,m22,m23,m24,m25,m26,m27,m28,m29,m30,m31,m32,m33,m34,m35,m36,m37,m38,m39,m40] = t;
    return std::tie(m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18,m19,m20,m21,m22,m23,m24,m25,m26,m27,m28,m29,m30,m31,m32,m33,m34,m35,m36,m37,m38,m39,m40);
  } else if constexpr (N == 42) {
    auto& [m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18,m19,m20,m21,m22,m23,m24,m25,m26,m27,m28,m29,m30,m31,m32,m33,m34,m35,m36,m37,m38,m39,m40,m41] = t;
    return std::tie(m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18,m19,m20,m21,m22,m23,m24,m25,m26,m27,m28,m29,m30,m31,m32,m33,m34,m35,m36,m37,m38,m39,m40,m41);
  } else if constexpr (N == 43) {
    auto& [m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18,m19,m20,m21,m22,m23,m24,m25,m26,m27,m28,m29,m30,m31,m32,m33,m34,m35,m36,m37,m38,m39,m40,m41,m42] = t;
    return std::tie(m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18,m19,m20,m21,m22,m23,m24,m25,m26,m27,m28,m29,m30,m31,m32,m33,m34,m35,m36,m37,m38,m39,m40,m41,m42);
  } else if constexpr (N == 44) {
    auto& [m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18,m19,m20,m21,m22,m23,m24,m25,m26,m27,m28,m29,m30,m31,m32,m33,m34,m35,m36,m37,m38,m39,m40,m41,m42,m43] = t;
    return std::tie(m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18,m19,m20,m21,m22,m23,m24,m25,m26,m27,m28,m29,m30,m31,m32,m33,m34,m35,m36,m37,m38,m39,m40,m41,m42,m43);
  } else if constexpr (N == 45) {
    auto& [m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18,m19,m20,m21,m22,m23,m24,m25,m26,m27,m28,m29,m30,m31,m32,m33,m34,m35,m36,m37,m38,m39,m40,m41,m42,m43,m44] = t;
    return std::tie(m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18,m19,m20,m21,m22,m23,m24,m25,m26,m27,m28,m29,m30,m31,m32,m33,m34,m35,m36,m37,m38,m39,m40,m41,m42,m43,m44);
  } else if constexpr (N == 46) {
    auto& [m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18,m19,m20,m21,m22,m23,m24,m25,m26,m27,m28,m29,m30,m31,m32,m33,m34,m35,m36,m37,m38,m39,m40,m41,m42,m43,m44,m45] = t;
    return std::tie(m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18,m19,m20,m21,m22,m23,m24,m25,m26,m27,m28,m29,m30,m31,m32,m33,m34,m35,m36,m37,m38,m39,m40,m41,m42,m43,m44,m45);
  } else if constexpr (N == 47) {
    auto& [m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18,m19,m20,m21,m22,m23,m24,m25,m26,m27,m28,m29,m30,m31,m32,m33,m34,m35,m36,m37,m38,m39,m40,m41,m42,m43,m44,m45,m46] = t;
    return std::tie(m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18,m19,m20,m21,m22,m23,m24,m25,m26,m27,m28,m29,m30,m31,m32,m33,m34,m35,m36,m37,m38,m39,m40,m41,m42,m43,m44,m45,m46);
  } else if constexpr (N == 48) {
    auto& [m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18,m19,m20,m21,m22,m23,m24,m25,m26,m27,m28,m29,m30,m31,m32,m33,m34,m35,m36,m37,m38,m39,m40,m41,m42,m43,m44,m45,m46,m47] = t;
    return std::tie(m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18,m19,m20,m21,m22,m23,m24,m25,m26,m27,m28,m29,m30,m31,m32,m33,m34,m35,m36,m37,m38,m39,m40,m41,m42,m43,m44,m45,m46,m47);
  } else if constexpr (N == 49) {
    auto& [m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18,m19,m20,m21,m22,m23,m24,m25,m26,m27,m28,m29,m30,m31,m32,m33,m34,m35,m36,m37,m38,m39,m40,m41,m42,m43,m44,m45,m46,m47,m48] = t;
    return std::tie(m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18,m19,m20,m21,m22,m23,m24,m25,m26,m27,m28,m29,m30,m31,m32,m33,m34,m35,m36,m37,m38,m39,m40,m41,m42,m43,m44,m45,m46,m47,m48);
  } else if constexpr (N == 50) {
    auto& [m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18,m19,m20,m21,m22,m23,m24,m25,m26,m27,m28,m29,m30,m31,m32,m33,m34,m35,m36,m37,m38,m39,m40,m41,m42,m43,m44,m45,m46,m47,m48,m49] = t;
    return std::tie(m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18,m19,m20,m21,m22,m23,m24,m25,m26,m27,m28,m29,m30,m31,m32,m33,m34,m35,m36,m37,m38,m39,m40,m41,m42,m43,m44,m45,m46,m47,m48,m49);
  } else if constexpr (N == 51) {
    auto& [m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18,m19,m20,m21,m22,m23,m24,m25,m26,m27,m28,m29,m30,m31,m32,m33,m34,m35,m36,m37,m38,m39,m40,m41,m42,m43,m44,m45,m46,m47,m48,m49,m50] = t;
    return std::tie(m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18,m19,m20,m21,m22,m23,m24,m25,m26,m27,m28,m29,m30,m31,m32,m33,m34,m35,m36,m37,m38,m39,m40,m41,m42,m43,m44,m45,m46,m47,m48,m49,m50);
  } else if constexpr (N == 52) {
    auto& [m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18,m19,m20,m21,m22,m23,m24,m25,m26,m27,m28,m29,m30,m31,m32,m33,m34,m35,m36,m37,m38,m39,m40,m41,m42,m43,m44,m45,m46,m47,m48,m49,m50,m51] = t;
    return std::tie(m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18,m19,m20,m21,m22,m23,m24,m25,m26,m27,m28,m29,m30,m31,m32,m33,m34,m35,m36,m37,m38,m39,m40,m41,m42,m43,m44,m45,m46,m47,m48,m49,m50,m51);
  } else if constexpr (N == 53) {
    auto& [m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18,m19,m20,m21,m22,m23,m24,m25,m26,m27,m28,m29,m30,m31,m32,m33,m34,m35,m36,m37,m38,m39,m40,m41,m42,m43,m44,m45,m46,m47,m48,m49,m50,m51,m52] = t;
    return std::tie(m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18,m19,m20,m21,m22,m23,m24,m25,m26,m27,m28,m29,m30,m31,m32,m33,m34,m35,m36,m37,m38,m39,m40,m41,m42,m43,m44,m45,m46,m47,m48,m49,m50,m51,m52);
  } else if constexpr (N == 54) {
    auto& [m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18,m19,m20,m21,m22,m23,m24,m25,m26,m27,m28,m29,m30,m31,m32,m33,m34,m35,m36,m37,m38,m39,m40,m41,m42,m43,m44,m45,m46,m47,m48,m49,m50,m51,m52,m53] = t;
    return std::tie(m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18,m19,m20,m21,m22,m23,m24,m25,m26,m27,m28,m29,m30,m31,m32,m33,m34,m35,m36,m37,m38,m39,m40,m41,m42,m43,m44,m45,m46,m47,m48,m49,m50,m51,m52,m53);
  } else if constexpr (N == 55) {
    auto& [m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18,m19,m20,m21,m22,m23,m24,m25,m26,m27,m28,m29,m30,m31,m32,m33,m34,m35,m36,m37,m38,m39,m40,m41,m42,m43,m44,m45,m46,m47,m48,m49,m50,m51,m52,m53,m54] = t;
    return std::tie(m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18,m19,m20,m21,m22,m23,m24,m25,m26,m27,m28,m29,m30,m31,m32,m33,m34,m35,m36,m37,m38,m39,m40,m41,m42,m43,m44,m45,m46,m47,m48,m49,m50,m51,m52,m53,m54);
  } else if constexpr (N == 56) {
    auto& [m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18,m19,m20,m21,m22,m23,m24,m25,m26,m27,m28,m29,m30,m31,m32,m33,m34,m35,m36,m37,m38,m39,m40,m41,m42,m43,m44,m45,m46,m47,m48,m49,m50,m51,m52,m53,m54,m55] = t;
    return std::tie(m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18,m19,m20,m21,m22,m23,m24,m25,m26,m27,m28,m29,m30,m31,m32,m33,m34,m35,m36,m37,m38,m39,m40,m41,m42,m43,m44,m45,m46,m47,m48,m49,m50,m51,m52,m53,m54,m55);
  } else if constexpr (N == 57) {
    auto& [m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18,m19,m20,m21,m22,m23,m24,m25,m26,m27,m28,m29,m30,m31,m32,m33,m34,m35,m36,m37,m38,m39,m40,m41,m42,m43,m44,m45,m46,m47,m48,m49,m50,m51,m52,m53,m54,m55,m56] = t;
    return std::tie(m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18,m19,m20,m21,m22,m23,m24,m25,m26,m27,m28,m29,m30,m31,m32,m33,m34,m35,m36,m37,m38,m39,m40,m41,m42,m43,m44,m45,m46,m47,m48,m49,m50,m51,m52,m53,m54,m55,m56);
  } else if constexpr (N == 58) {
    auto& [m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18,m19,m20,m21,m22,m23,m24,m25,m26,m27,m28,m29,m30,m31,m32,m33,m34,m35,m36,m37,m38,m39,m40,m41,m42,m43,m44,m45,m46,m47,m48,m49,m50,m51,m52,m53,m54,m55,m56,m57] = t;
    return std::tie(m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18,m19,m20,m21,m22,m23,m24,m25,m26,m27,m28,m29,m30,m31,m32,m33,m34,m35,m36,m37,m38,m39,m40,m41,m42,m43,m44,m45,m46,m47,m48,m49,m50,m51,m52,m53,m54,m55,m56,m57);
  } else if constexpr (N == 59) {
    auto& [m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18,m19,m20,m21,m22,m23,m24,m25,m26,m27,m28,m29,m30,m31,m32,m33,m34,m35,m36,m37,m38,m39,m40,m41,m42,m43,m44,m45,m46,m47,m48,m49,m50,m51,m52,m53,m54,m55,m56,m57,m58] = t;
    return std::tie(m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18,m19,m20,m21,m22,m23,m24,m25,m26,m27,m28,m29,m30,m31,m32,m33,m34,m35,m36,m37,m38,m39,m40,m41,m42,m43,m44,m45,m46,m47,m48,m49,m50,m51,m52,m53,m54,m55,m56,m57,m58);
  } else if constexpr (N == 60) {
    auto& [m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18,m19,m20,m21,m22,m23,m24,m25,m26,m27,m28,m29,m30,m31,m32,m33,m34,m35,m36,m37,m38,m39,m40,m41,m42,m43,m44,m45,m46,m47,m48,m49,m50,m51,m52,m53,m54,m55,m56,m57,m58,m59] = t;
    return std::tie(m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18,m19,m20,m21,m22,m23,m24,m25,m26,m27,m28,m29,m30,m31,m32,m33,m34,m35,m36,m37,m38,m39,m40,m41,m42,m43,m44,m45,m46,m47,m48,m49,m50,m51,m52,m53,m54,m55,m56,m57,m58,m59);
  } else if constexpr (N == 61) {
    auto& [m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18,m19,m20,m21,m22,m23,m24,m25,m26,m27,m28,m29,m30,m31,m32,m33,m34,m35,m36,m37,m38,m39,m40,m41,m42,m43,m44,m45,m46,m47,m48,m49,m50,m51,m52,m53,m54,m55,m56,m57,m58,m59,m60] = t;
    return std::tie(m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18,m19,m20,m21,m22,m23,m24,m25,m26,m27,m28,m29,m30,m31,m32,m33,m34,m35,m36,m37,m38,m39,m40,m41,m42,m43,m44,m45,m46,m47,m48,m49,m50,m51,m52,m53,m54,m55,m56,m57,m58,m59,m60);
  } else if constexpr (N == 62) {
    auto& [m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18,m19,m20,m21,m22,m23,m24,m25,m26,m27,m28,m29,m30,m31,m32,m33,m34,m35,m36,m37,m38,m39,m40,m41,m42,m43,m44,m45,m46,m47,m48,m49,m50,m51,m52,m53,m54,m55,m56,m57,m58,m59,m60,m61] = t;
    return std::tie(m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18,m19,m20,m21,m22,m23,m24,m25,m26,m27,m28,m29,m30,m31,m32,m33,m34,m35,m36,m37,m38,m39,m40,m41,m42,m43,m44,m45,m46,m47,m48,m49,m50,m51,m52,m53,m54,m55,m56,m57,m58,m59,m60,m61);
  } else if constexpr (N == 63) {
    auto& [m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18,m19,m20,m21,m22,m23,m24,m25,m26,m27,m28,m29,m30,m31,m32,m33,m34,m35,m36,m37,m38,m39,m40,m41,m42,m43,m44,m45,m46,m47,m48,m49,m50,m51,m52,m53,m54,m55,m56,m57,m58,m59,m60,m61,m62] = t;
    return std::tie(m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18,m19,m20,m21,m22,m23,m24,m25,m26,m27,m28,m29,m30,m31,m32,m33,m34,m35,m36,m37,m38,m39,m40,m41,m42,m43,m44,m45,m46,m47,m48,m49,m50,m51,m52,m53,m54,m55,m56,m57,m58,m59,m60,m61,m62);
  } else if constexpr (N == 64) {
    // The last branch, m0 to m63, agrees with the limit of 64 in the static_assert above. A
    // further one would bind m0 to m64 for a count of 65.
    auto& [m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18,m19,m20,m21,m22,m23,m24,m25,m26,m27,m28,m29,m30,m31,m32,m33,m34,m35,m36,m37,m38,m39,m40,m41,m42,m43,m44,m45,m46,m47,m48,m49,m50,m51,m52,m53,m54,m55,m56,m57,m58,m59,m60,m61,m62,m63] = t;
    return std::tie(m0,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12,m13,m14,m15,m16,m17,m18,m19,m20,m21,m22,m23,m24,m25,m26,m27,m28,m29,m30,m31,m32,m33,m34,m35,m36,m37,m38,m39,m40,m41,m42,m43,m44,m45,m46,m47,m48,m49,m50,m51,m52,m53,m54,m55,m56,m57,m58,m59,m60,m61,m62,m63);
  }
}

// P is part of the template's identity, so each member's address makes a distinct instantiation
// with its own text. The parameter's name matters too: NomDansTexte searches for "P = ", and
// renaming P here without changing it there would lose the start of the argument.
template <auto P>
constexpr std::string_view Texte() {
  // This GCC and Clang extension spells out the function's signature with its template arguments.
  // It is a static array, so the view returned stays valid after the call.
  return __PRETTY_FUNCTION__;
}

// The member's name: the last identifier of the pointer's text.
inline std::string NomDansTexte(std::string_view texte) {
  // Finds where the template argument starts, as the function's name and return type come before
  // it in the text.
  std::size_t fin = texte.find("P = ");
  // The argument ends at a semicolon when the compiler lists something else after it, or at the
  // closing bracket when it is the last item. Without the marker the whole text is taken, and the
  // last identifier in it is returned.
  fin = fin == std::string_view::npos ? texte.size() : texte.find_first_of(";]", fin);
  // Neither ending was found after the marker, so the argument is taken to run to the end of the
  // text. This must come before the loops, which index the text with fin - 1.
  if (fin == std::string_view::npos) fin = texte.size();
  // Setting bit 32 turns an ASCII capital into its small letter, so one range test covers both:
  // 'A' is 65 and becomes 97, 'a'. The neighbours stay out: '@' gives 96 and '[' gives 123, on
  // either side of 97 to 122. Bytes outside ASCII do not count as letters, so an accented letter
  // would cut a name short.
  auto estLettre = [](char c) { return c == '_' || (c >= '0' && c <= '9') || ((c | 32) >= 'a' && (c | 32) <= 'z'); };
  while (fin > 0 && !estLettre(texte[fin - 1])) --fin;
  // The loop above has stepped back over closing signs such as a parenthesis; this one goes back
  // over the identifier itself. For "P = (&o.ouvrir);", fin starts on the semicolon, passes the
  // parenthesis and rests just after the final r, then debut stops just after the dot.
  std::size_t debut = fin;
  while (debut > 0 && estLettre(texte[debut - 1])) --debut;
  // Gives "ouvrir" in that example. A text with no identifier character brings both positions to 0
  // and gives an empty string.
  return std::string(texte.substr(debut, fin - debut));
}

template <class T, std::size_t I>
std::string NomMembre() {
#if defined(__clang__) && __clang_major__ < 18
  // Older clang takes no pointer to a member object as a template argument.
  return "#" + std::to_string(I);
#else
  // The tuple is a temporary but holds references, so std::get yields the member of objetFictif<T>
  // itself and its address is a valid constant. That object needs no definition because its value
  // is not read. The real table could not serve here: it is a function parameter of the walk, and
  // its address is not known at compile time.
  return NomDansTexte(Texte<&std::get<I>(Liens(objetFictif<T>))>());
#endif
}

// Tells a hook from other members by its type alone. The match is exact, so T must come without
// const or a reference; ParcourirCrochets ensures it by deducing T from a const T& parameter.
template <class T>
struct EstFonction : std::false_type {};
// Matches std::function of any signature, so a hook with new parameters is recognised without a
// change here.
template <class S>
struct EstFonction<std::function<S>> : std::true_type {};
// Singles out std::array, which is itself an aggregate and would otherwise be opened like a
// struct, giving the name of the library's inner storage instead of an index.
template <class T>
struct EstTableau : std::false_type {};
// Matches any element type and any length, a length of zero included; the walk then makes no call
// for that member.
template <class T, std::size_t N>
struct EstTableau<std::array<T, N>> : std::true_type {};

}  // namespace membres

// Hands each hook of the table to visiter(name, filled): every std::function
// member, and those of the aggregates and arrays it holds, named
// "member.sub" and "member[i].sub". Other members are not hooks.
template <class T, class F>
void ParcourirCrochets(const T& table, const std::string& prefixe, F&& visiter) {
  using namespace membres;
  // The choice is made on the type at compile time, and this test ends the recursion. A
  // std::function is not an aggregate, so without this branch hooks would fall through to the end
  // and be passed over in silence.
  if constexpr (EstFonction<T>::value) {
    // An empty std::function converts to false, so the visitor hears of unfilled hooks as well as
    // filled ones. The hook itself is not called.
    visiter(prefixe, bool(table));
  } else if constexpr (EstTableau<T>::value) {
    // This branch has to stay ahead of the aggregate one, which would also accept a std::array.
    // The elements keep the array's own name with an index from 0: "lignes" with two hooks gives
    // "lignes[0]" and "lignes[1]". The visitor is passed on as an lvalue, so the whole walk uses
    // the same object and any state it gathers is kept.
    for (std::size_t i = 0; i < table.size(); ++i)
      ParcourirCrochets(table[i], prefixe + "[" + std::to_string(i) + "]", visiter);
  } else if constexpr (std::is_aggregate_v<T>) {
    // Holds references into the table, which outlives this call. Every nested aggregate reached
    // passes through here, even one with no hook inside, so each must itself keep within the 64
    // members. Types that match none of the three branches, such as numbers, pointers or classes
    // with their own constructors, are skipped.
    const auto liens = Liens(table);
    // The lambda exists to turn the tuple's size into a pack of indices, since std::get and
    // NomMembre need theirs at compile time. The fold over the comma runs from left to right, so
    // hooks are visited in the order of declaration. The dot is added only after a non-empty
    // prefix: from "" a member "menu" is named "menu", and a hook "ouvrir" within it
    // "menu.ouvrir".
    [&]<std::size_t... I>(std::index_sequence<I...>) {
      ((ParcourirCrochets(std::get<I>(liens), prefixe + (prefixe.empty() ? "" : ".") + NomMembre<T, I>(), visiter)), ...);
    }(std::make_index_sequence<std::tuple_size_v<decltype(liens)>>());
  }
}

}  // namespace vt::essai
