/*
 * Turns the identity of a teacher or a student into a flat list of typed rows, and reads that list
 * back page by page. Each sheet is appended through a small writer that stamps the resource on its
 * rows, then blank rows fill its last page. Since pages are counted from the start of the list,
 * the list must already end on a full page, with the same number of lines per page, when a sheet
 * is added. DocumentDeLaPage relies on the stamped resources to tell where a new document begins.
 */
#include "printing/screens/kinds/rules/FichesIdentite.h"

#include <cmath>

namespace vt::fiches {

namespace {

// Appends rows of one sheet, each carrying the sheet's resource.
struct TFiche {
  std::vector<TLigneFiche>& lignes;
  uint32_t ressource;

  // The reference points into the vector and dies with the next append, so callers fill the row at
  // once and don't keep it.
  TLigneFiche& Ligne(uint8_t genre) {
    TLigneFiche l;
    l.Genre = genre;
    l.Ressource = ressource;
    lignes.push_back(std::move(l));
    return lignes.back();
  }
  void Blancs(int n) {
    for (int i = 0; i < n; ++i) Ligne(Blanc);
  }
  void Titre(uint8_t genre, std::string titre) { Ligne(genre).Titre = std::move(titre); }
  TLigneFiche& Cellules(uint8_t genre, std::string a, std::string b = {}, std::string c = {}, std::string d = {},
                        std::string e = {}) {
    TLigneFiche& l = Ligne(genre);
    l.A = std::move(a);
    l.B = std::move(b);
    l.C = std::move(c);
    l.D = std::move(d);
    l.E = std::move(e);
    return l;
  }
  // The e-mail, the address and the phones that close the identity frame of
  // a teacher's sheet and of a student's alike.
  template <class Identite>
  void Coordonnees(const Identite& i) {
    // Needs the same field names in both identity structs. Label rows with an empty text serve as
    // spacing inside the frame, unlike Blancs, whose rows follow the closing FinCadre.
    Cellules(LabelLarge, {});
    Cellules(LabelLarge, EcrImpEleveFicheIdentEmail.Texte());
    Cellules(ValeurLarge, i.Email);
    Cellules(LabelLarge, {});
    Cellules(LabelLarge, EcrImpEleveFicheIdentAdresse.Texte());
    Cellules(ValeurLarge, i.Adresse1);
    // Without a second address line the row is left out, making the sheet one row shorter;
    // CompleterPage makes up the difference.
    if (!i.Adresse2.empty()) Cellules(ValeurLarge, i.Adresse2);
    Cellules(ValeurLarge, i.CodePostal + " " + i.Ville);
    Cellules(LabelLarge, {});
    Cellules(LabelPaires, EcrImpEleveFicheIdentTelephone.Texte(), {}, EcrImpEleveFicheIdentTelephonePortable.Texte());
    Cellules(ValeurPaires, i.TelephoneFixe, {}, i.TelephonePortable);
    Ligne(FinCadre);
    Blancs(3);
  }
};

// Puts the space in only when both parts have text, so a missing first name leaves no leading
// blank in the title.
std::string Joindre(const std::string& a, const std::string& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return a + " " + b;
}

}  // namespace

void CompleterPage(std::vector<TLigneFiche>& lignes, int32_t lignesParPage) {
  if (lignesParPage <= 0 || lignes.empty()) return;
  // Copied before the loop, since push_back may move the rows. With 40 lines a page, 45 rows get
  // 35 blanks to reach 80, while 80 rows get none.
  const uint32_t ressource = lignes.back().Ressource;
  while (lignes.size() % size_t(lignesParPage) != 0) {
    TLigneFiche l;
    l.Ressource = ressource;
    lignes.push_back(std::move(l));
  }
}

void AjouterFicheProfesseur(std::vector<TLigneFiche>& lignes, const TIdentiteProfesseur& p, int32_t lignesParPage) {
  TFiche f{lignes, p.Numero};
  f.Titre(TitreFiche, p.Prenom.empty() ? p.Nom : p.Prenom + " " + p.Nom);
  f.Blancs(2);
  f.Titre(TitreSection, EcrImpEleveFicheIdentIdentite.Texte());
  f.Blancs(1);
  f.Cellules(LabelNom, EcrImpEnseignantFicheIdentCivilite.Texte(), EcrImpEleveFicheIdentNom.Texte(), {},
             EcrImpEleveFicheIdentNomJF.Texte());
  f.Cellules(ValeurNom, p.Civilite, p.Nom, {}, p.NomJeuneFille);
  f.Cellules(LabelPaires, {});
  f.Cellules(LabelPaires, EcrImpEleveFicheIdentPrenom.Texte());
  f.Cellules(ValeurPaires, p.Prenom);
  f.Cellules(LabelPaires, {});
  f.Cellules(LabelNom, EcrImpEleveFicheIdentDateNaissance.Texte());
  f.Cellules(ValeurNom, p.DateNaissance);
  f.Coordonnees(p);
  CompleterPage(lignes, lignesParPage);
}

namespace {
// One column of the TD and options lines: a diploma's heading once, then
// its groups; the column ends at its first group that could not be read.
struct TColonneGroupes {
  const std::vector<TGroupeEleve>& groupes;
  std::string (*nom)(const TGroupeEleve&);
  size_t rang = 0;
  uint32_t diplome = 0;
  bool fin = false;

  // Must return true before each Ecrire, which reads groupes[rang] unchecked. Once an unreadable
  // group is met, fin stays set and the groups after it are dropped, even readable ones.
  bool Reste() {
    if (!fin && rang < groupes.size() && !groupes[rang].Lisible) fin = true;
    return !fin && rang < groupes.size();
  }
  void Ecrire(std::string& texte, bool& gras) {
    const TGroupeEleve& g = groupes[rang];
    // A heading leaves rang where it is, so the next call finds the same diploma and writes the
    // group itself. Groups of diplomas 7, 7, 9 thus take five lines: heading, group, group,
    // heading, group. A diploma met again after another one gets its heading again, hence the need
    // for sorted groups.
    if (g.Diplome != diplome) {
      texte = g.NomDiplome;
      diplome = g.Diplome;
    } else {
      texte = nom(g);
      // Rows start out bold, so only group lines have to clear the flag.
      gras = false;
      ++rang;
    }
  }
};
}  // namespace

std::vector<TLigneFiche> LignesTDOptions(const std::vector<TGroupeEleve>& td, const std::vector<TGroupeEleve>& options) {
  std::vector<TLigneFiche> lignes;
  TColonneGroupes colonneTD{td, [](const TGroupeEleve& g) { return "   <" + g.Partition + "> " + g.Nom; }};
  TColonneGroupes colonneOpt{options, [](const TGroupeEleve& g) { return "   " + g.Nom; }};
  // Each line advances at least one column: a heading is written once per
  // diploma, the group it announced follows on the next line.
  while (true) {
    // Both columns are asked before either writes: one that has run out leaves its cell empty
    // while the other goes on, and the loop stops when both are done.
    const bool resteTD = colonneTD.Reste(), resteOpt = colonneOpt.Reste();
    if (!resteTD && !resteOpt) break;
    TLigneFiche l;
    l.Genre = ValeurLarge;
    if (resteTD) colonneTD.Ecrire(l.A, l.AGras);
    if (resteOpt) colonneOpt.Ecrire(l.D, l.DGras);
    lignes.push_back(std::move(l));
  }
  return lignes;
}

void AjouterFicheEleve(std::vector<TLigneFiche>& lignes, const TIdentiteEleve& e, int32_t lignesParPage) {
  TFiche f{lignes, e.Numero};
  f.Titre(TitreFiche, Joindre(e.PremierPrenom, e.Nom));
  f.Blancs(2);
  f.Titre(TitreSection, EcrImpEleveFicheIdentIdentite.Texte());
  f.Blancs(1);
  // The maiden name's label and its value depend on the same flag, so neither prints without the
  // other.
  f.Cellules(LabelNom, EcrImpEleveFicheIdentCivilite.Texte(), EcrImpEleveFicheIdentNom.Texte(), {},
             e.Feminin ? EcrImpEleveFicheIdentNomJF.Texte() : std::string());
  f.Cellules(ValeurNom, e.Civilite, e.Nom, {}, e.Feminin ? e.NomJeuneFille : std::string());
  f.Cellules(LabelPaires, {});
  f.Cellules(LabelPaires, EcrImpEleveFicheIdentPrenom.Texte(), {}, {}, {}, EcrImpEleveFicheIdentNationalite.Texte());
  f.Cellules(ValeurPaires, e.Prenom, {}, {}, {}, e.Nationalite);
  f.Cellules(LabelPaires, {});
  f.Cellules(LabelTrois, EcrImpEleveFicheIdentDateNaissance.Texte(), EcrImpEleveFicheIdentSexe.Texte(),
             EcrImpEleveFicheIdentLieuNaissance.Texte(), {}, EcrImpEleveFicheIdentNoNational.Texte());
  f.Cellules(ValeurTrois, e.DateNaissance + " " + e.Majeur, e.SexeLong, e.LieuNaissance, {}, e.NumeroNational);
  f.Coordonnees(e);
  f.Titre(TitreSection, EcrImpEleveFicheIdentScolarite.Texte());
  f.Blancs(1);
  if (e.Redoublant) {
    f.Cellules(ValeurLarge, TraduireCle("SupAffEleveRedoublant"));
    f.Cellules(LabelLarge, {});
  }
  f.Cellules(LabelLarge, EcrImpEleveFicheIdentDiplome.Texte());
  f.Cellules(ValeurLarge, e.Diplomes);
  f.Cellules(LabelLarge, {});
  f.Cellules(LabelLarge, EcrImpEleveFicheIdentTD.Texte(), {}, {}, EcrImpEleveFicheIdentOptions.Texte());
  for (TLigneFiche& l : LignesTDOptions(e.TD, e.Options)) {
    // LignesTDOptions leaves the resource at 0. Without this stamp, a page starting on one of
    // these rows would count as another document.
    l.Ressource = e.Numero;
    lignes.push_back(std::move(l));
  }
  f.Cellules(LabelLarge, {});
  f.Cellules(LabelLarge, EcrImpEleveFicheIdentModaliteInscription.Texte());
  f.Cellules(ValeurLarge, e.Modalite);
  // An empty value row already separates the two headings, so the spacer is added only under a
  // printed text.
  if (!e.Modalite.empty()) f.Cellules(LabelLarge, {});
  f.Cellules(LabelLarge, EcrImpEleveFicheIdentCursus.Texte());
  f.Cellules(ValeurLarge, e.Cursus.substr(0, 60));
  f.Ligne(FinCadre);
  f.Blancs(1);
  CompleterPage(lignes, lignesParPage);
}

std::vector<int32_t> LargeursGrille(double largeurUtileMm) {
  static constexpr int32_t kPoids[] = {50, 50, 400, 300, 180, 430, 490};
  std::vector<int32_t> l;
  // The weights add up to 1900, so a width of 190 mm gives them back unchanged, in tenths of a
  // millimetre. Each column is rounded by itself, and the sum may differ slightly from the
  // printable width.
  for (int32_t p : kPoids) l.push_back(int32_t(std::lround(largeurUtileMm * 10.0 / 1900.0 * p)));
  return l;
}

TDocumentPage DocumentDeLaPage(const std::vector<uint32_t>& r, int32_t lignesParPage, int32_t page) {
  if (lignesParPage <= 0 || page < 1) return {};
  const size_t premiere = size_t(lignesParPage) * size_t(page - 1);
  if (premiere >= r.size()) return {};
  // Page 1 has no page before it, and the subtraction on the next line would wrap below zero.
  if (page == 1) return {r[premiere], true};
  // Compares the first rows of two neighbouring pages: at 40 lines a page, page 3 sets row 80
  // against row 40. The second page of a long sheet therefore continues its document.
  return {r[premiere], r[premiere - size_t(lignesParPage)] != r[premiere]};
}

}  // namespace vt::fiches
