#pragma once
// The pages of a print run grouped into documents (typically one resource's
// pages): targets make one print job, file or mail per document when asked,
// and the page header numbers pages within their document.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(ImpressionMecanismeDocumentSansNom, "Document sans nom")

struct TypePageDocument {
  int32_t Page = 0;  // 1-based page of the run
  bool Paysage = false;
};

class TDocument {
 public:
  explicit TDocument(std::string nom = {}) : Nom(std::move(nom)) {}
  std::string Nom;
  // Pages ordered by number.
  const std::vector<TypePageDocument>& Pages() const noexcept { return pages_; }
  bool Contient(int32_t page) const;
  // False when the page is already there.
  bool AjouterPage(int32_t page, bool paysage);
  void Vider() { pages_.clear(); }
  // The name in US-ASCII without the characters a file name cannot hold.
  std::string NomPourFichier() const;

 private:
  std::vector<TypePageDocument> pages_;
};

class TListeDocuments {
 public:
  TListeDocuments();
  // Registers a page under a document's name; false when some document holds
  // that page already (nothing changes then).
  bool AjouterPage(const std::string& nom, int32_t page, bool paysage);
  TDocument* DocumentNomme(const std::string& nom);
  TDocument* DocumentParIndice(int32_t i) const;
  int32_t NombreDocuments() const noexcept { return int32_t(documents_.size()); }
  int32_t NombrePages() const;
  int32_t NombrePagesDernierDocument() const;
  const TDocument& Tous() const noexcept { return tous_; }
  int32_t PremierePage() const noexcept { return premiere_; }
  int32_t DernierePage() const noexcept { return derniere_; }
  void FixerPremierePage(int32_t n);
  void FixerDernierePage(int32_t n);
  void ViderDocuments() { documents_.clear(); }
  void Vider();

 private:
  int32_t Borner(int32_t n) const;
  std::vector<std::unique_ptr<TDocument>> documents_;
  TDocument tous_;
  int32_t premiere_ = 0, derniere_ = 0;
};

}  // namespace vt
