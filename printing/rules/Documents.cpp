/*
 * Groups the pages of a run into named documents and keeps the range of pages to print. A page
 * enters through TListeDocuments::AjouterPage, which finds or creates the document, then records
 * the page both there and in tous_, the list of the whole run. A page number belongs to one
 * document at most, and each document keeps its pages sorted so that a binary search finds them.
 */
#include "printing/rules/Documents.h"

#include <algorithm>

#include "foundation/text/MethodesChaine.h"

namespace vt {

namespace {
constexpr std::string_view kInterditsFichier = "\"*,/:<>?\\|~";

// The unsigned casts keep the bytes of accented UTF-8 letters, which may be negative as char, from
// passing for blanks.
std::string Rogner(const std::string& s) {
  size_t d = 0, f = s.size();
  while (d < f && (unsigned char)s[d] <= ' ') ++d;
  while (f > d && (unsigned char)s[f - 1] <= ' ') --f;
  return s.substr(d, f - d);
}
}  // namespace

bool TDocument::Contient(int32_t page) const {
  auto it = std::lower_bound(pages_.begin(), pages_.end(), page,
                             [](const TypePageDocument& e, int32_t p) { return e.Page < p; });
  return it != pages_.end() && it->Page == page;
}

bool TDocument::AjouterPage(int32_t page, bool paysage) {
  auto it = std::lower_bound(pages_.begin(), pages_.end(), page,
                             [](const TypePageDocument& e, int32_t p) { return e.Page < p; });
  if (it != pages_.end() && it->Page == page) return false;
  pages_.insert(it, TypePageDocument{page, paysage});
  return true;
}

std::string TDocument::NomPourFichier() const {
  // The name keeps its letters (file names are UTF-8 on disk): only what a
  // file system refuses in a name goes, with the control characters.
  std::string resultat;
  for (char c : Nom)
    if (kInterditsFichier.find(c) == std::string_view::npos && static_cast<unsigned char>(c) >= 0x20 && c != 0x7F)
      resultat += c;
  return resultat;
}

TListeDocuments::TListeDocuments() = default;

// Creates the document when the name is new. The list owns it, and the pointer survives later
// additions because each document has its own allocation.
TDocument* TListeDocuments::DocumentNomme(const std::string& nom) {
  for (auto& d : documents_)
    if (d->Nom == nom) return d.get();
  documents_.push_back(std::make_unique<TDocument>(nom));
  return documents_.back().get();
}

bool TListeDocuments::AjouterPage(const std::string& nom, int32_t page, bool paysage) {
  if (premiere_ == 0) premiere_ = 1;
  std::string n = Rogner(nom);
  if (n.empty()) n = ImpressionMecanismeDocumentSansNom.Texte();
  // Tested before DocumentNomme, so that a refused page does not leave an empty document behind.
  for (auto& d : documents_)
    if (d->Contient(page)) return false;
  TDocument* document = DocumentNomme(n);
  tous_.AjouterPage(page, paysage);
  derniere_ = std::max(derniere_, page);
  return document->AjouterPage(page, paysage);
}

TDocument* TListeDocuments::DocumentParIndice(int32_t i) const {
  return i >= 0 && i < NombreDocuments() ? documents_[size_t(i)].get() : nullptr;
}

int32_t TListeDocuments::NombrePages() const {
  int32_t n = 0;
  for (auto& d : documents_) n += int32_t(d->Pages().size());
  return n;
}

int32_t TListeDocuments::NombrePagesDernierDocument() const {
  return documents_.empty() ? 0 : int32_t(documents_.back()->Pages().size());
}

int32_t TListeDocuments::Borner(int32_t n) const {
  if (n <= 0) return 1;
  return std::min(n, NombrePages());
}

// The other bound follows, to keep the range ordered: with 10 pages and range 2 to 5, a first page
// of 8 gives 8 to 8.
void TListeDocuments::FixerPremierePage(int32_t n) {
  premiere_ = Borner(n);
  if (derniere_ < premiere_) derniere_ = premiere_;
}

void TListeDocuments::FixerDernierePage(int32_t n) {
  derniere_ = Borner(n);
  if (premiere_ > derniere_) premiere_ = derniere_;
}

void TListeDocuments::Vider() {
  ViderDocuments();
  tous_.Vider();
  premiere_ = derniere_ = 0;
}

}  // namespace vt
