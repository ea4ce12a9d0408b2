/*
 * Adds one column per sub-family to the teaching-services lists, and one catalogue definition per
 * family under the identifier of its first sub-family. Identifiers read family/sub-family, and the
 * titles and look-ups get the names back by cutting at the slash. AjouterColonnesFamilles stores
 * the display's routines and the view in shared statics, which the drawing functions read at each
 * paint. SupprimerColonnesFamilles clears the family definitions from the catalogue, while
 * FamilleDeLaColonne and ColonnesDeLaFamille lead from a definition back to its family and its
 * columns.
 */
#include "ui/lists/columns/ColonnesFamilles.h"

#include <algorithm>

#include <QPainter>

#include "data/familles/SupFamille.h"
#include "data/familles/SupSousFamille.h"
#include "database/model/Possede.h"
#include "foundation/object/InstanceStatique.h"
#include "ui/lists/columns/ApplicationColonnes.h"
#include "ui/lists/columns/DonneesCatalogue.h"
#include "ui/lists/skin/ListeColonnes.h"
#include "ui/lists/skin/ListeSkinnee.h"

namespace vt {

namespace {

// The routines of the declared columns are plain functions: they read the
// services display's answers from here.
VT_INSTANCE_STATIQUE(Routines, TRoutinesColonnesFamilles)

std::string Identifiant(TKvdCustomAbstractList* liste, int32_t aCol) {
  // The drawing routines count columns from 0, the identifier look-up from 1. The cast requires
  // that these columns be declared only in a TKvdStringList.
  return static_cast<TKvdStringList*>(liste)->IdentifiantColonneAffichee(aCol + 1).toStdString();
}

void DessinerCellule(TKvdCustomAbstractList* liste, int32_t aCol, int32_t aRow, const QRect& rect,
                     const std::function<std::string(int32_t, const std::string&)>& valeur) {
  QPainter* p = liste->Canvas();
  if (!p || !valeur) return;
  // The title rows are taken off and rows counted from 1: with 2 fixed rows, list row 2 asks for
  // the value of row 1.
  const std::string texte = valeur(aRow - liste->FixedRows() + 1, Identifiant(liste, aCol));
  p->drawText(rect.adjusted(2, 2, -2, 0), Qt::AlignRight | Qt::AlignTop, QString::fromStdString(texte));
}

void CelluleSousFamille(TKvdCustomAbstractList* liste, int32_t aCol, int32_t aRow, const QRect& rect,
                        TListKvdDrawState) {
  DessinerCellule(liste, aCol, aRow, rect, Routines().Valeur);
}

void CelluleTotal(TKvdCustomAbstractList* liste, int32_t aCol, int32_t aRow, const QRect& rect, TListKvdDrawState) {
  DessinerCellule(liste, aCol, aRow, rect, Routines().Total);
}

// The view whose lists hold the declared columns.
VT_INSTANCE_STATIQUE_VALEUR(VueDesColonnes, int32_t, VS_Professeurs)

std::vector<std::string> NomsSousFamilles(uint32_t famille);

// The title rows of a sub-family column, in bold: the family's name centred
// over all its columns on the first row, the sub-family's name on the
// others. Each column draws the whole name in the span of the family's
// columns, clipped to its own cell, so that the pieces make one name: the
// span is made of the neighbouring columns' real widths and the one-pixel
// line between them, the same from every column whatever their widths.
void TitreSousFamille(TKvdCustomAbstractList* liste, int32_t aCol, int32_t aRow, const QRect& rect,
                      TListKvdDrawState) {
  QPainter* p = liste->Canvas();
  if (!p) return;
  const int32_t vue = VueDesColonnes();
  // Without a family choice the teacher view has no family genre to look the name up in, so its
  // titles stay blank.
  if (vue == VS_Professeurs && ChoixColonnesFamilles() == 0) return;
  QFont police = p->font();
  police.setBold(true);
  p->setFont(police);
  const std::string id = Identifiant(liste, aCol);
  if (aRow != 0) {
    p->drawText(rect.adjusted(2, 2, -2, 0), Qt::AlignHCenter | Qt::AlignTop,
                QString::fromStdString(SuffixeIdentifiantColonne(id)));
    return;
  }
  const std::string nom = PrefixeIdentifiantColonne(id);
  const TypeGenreFamilles genre = vue == VS_Professeurs && ChoixColonnesFamilles() == 2 ? GF_Classes : GF_Matieres;
  const uint32_t famille = NumeroFamilleParNomEtGenre(TypeChaineCourte30::De(nom), genre);
  if (famille == 0) return;
  const std::vector<std::string> noms = NomsSousFamilles(famille);
  const auto it = std::find(noms.begin(), noms.end(), SuffixeIdentifiantColonne(id));
  // A sub-family no longer among the family's names has no place in the span, so nothing is drawn.
  if (it == noms.end()) return;
  const int32_t position = int32_t(it - noms.begin()) + 1, nombre = int32_t(noms.size());
  const auto& premiere = Routines().PremierePosition;
  const int32_t f = premiere ? premiere() : 1;
  // The neighbours' own widths: the first sub-family's column takes the
  // family column's width, the others 75 pixels.
  QRect r = rect;
  // Moves the left edge back over the family's earlier columns, counted from place f. With 4
  // sub-families, position 3 and f = 1, two columns are added on the left and one on the right; at
  // 75 pixels each, the edges move by 152 and 76. Both loops stop at the list's own columns.
  for (int32_t c = aCol - 1; c >= std::max(0, aCol - (position - f)); --c)
    r.setLeft(r.left() - liste->LargeurColonneAffichee(c) - 1);
  for (int32_t c = aCol + 1; c <= std::min(liste->ColCount() - 1, aCol + nombre - position); ++c)
    r.setRight(r.right() + liste->LargeurColonneAffichee(c) + 1);
  p->drawText(r.adjusted(2, 2, -2, 0), Qt::AlignHCenter | Qt::AlignTop, QString::fromStdString(nom));
}

std::vector<std::string> NomsSousFamilles(uint32_t famille) {
  std::vector<std::string> noms;
  TPossede<TArrayOfNumero> liste(TArrayOfNumero::Create(false, false));
  SousFamillesDeLaFamille(famille, liste.get());
  TypeChaineCourte30 nom;
  // Sub-families whose name cannot be read are skipped. The order kept here decides both which
  // sub-family carries the definition and the places used in the title span.
  for (int32_t i = 0; i < liste->GetNombreElements(); ++i)
    if (NomSousFamille(liste->Element(i), nom)) noms.push_back(nom.Texte());
  return noms;
}

}  // namespace

std::string IdentifiantColonneSousFamille(std::string_view famille, std::string_view sousFamille) {
  std::string id = std::string(famille) + "/" + std::string(sousFamille);
  // Passing through the 30-character type gives the list column the same identifier as the one the
  // catalogue definition stores.
  return TypeChaineCourte30::De(id).Texte();
}

std::string PrefixeIdentifiantColonne(std::string_view identifiant) {
  // Without a slash, find gives npos and the whole identifier is returned, whereas the suffix is
  // then empty.
  return std::string(identifiant.substr(0, identifiant.find('/')));
}

std::string SuffixeIdentifiantColonne(std::string_view identifiant) {
  const size_t i = identifiant.find('/');
  return i == std::string_view::npos ? std::string() : std::string(identifiant.substr(i + 1));
}

TypeGenreFamilles GenreColonnesFamilles(int32_t vue) {
  // Only the teacher view depends on the choice: 1 gives the subject families, any other value the
  // diploma families. The other views always use subject families.
  return vue == VS_Professeurs && ChoixColonnesFamilles() != 1 ? GF_Classes : GF_Matieres;
}

uint32_t FamilleDeLaColonne(const TypeDefinitionColonne& definition, int32_t vue) {
  // The stored record number only marks a family column; the family itself is found again from the
  // name before the slash, in the genre of the current choice.
  if (definition.Famille == 0) return 0;
  const std::string nom = PrefixeIdentifiantColonne(definition.Identifiant.Texte());
  return NumeroFamilleParNomEtGenre(TypeChaineCourte30::De(nom), GenreColonnesFamilles(vue));
}

std::vector<std::string> ColonnesDeLaFamille(const TypeDefinitionColonne& definition, int32_t vue) {
  std::vector<std::string> ids;
  const uint32_t famille = FamilleDeLaColonne(definition, vue);
  if (famille == 0) return ids;
  const std::string nom = NomFamille(famille);
  for (const std::string& s : NomsSousFamilles(famille)) ids.push_back(IdentifiantColonneSousFamille(nom, s));
  return ids;
}

void SupprimerColonnesFamilles() {
  // Both kinds are cleared whichever view is shown, and ordinary columns stay because their
  // Famille is 0.
  for (uint8_t sorte : {SLC_ServicesProfesseur, SLC_ServicesClasse}) {
    // The definitions are copied out first: the deletions move the table.
    std::vector<std::string> familles;
    for (const TypeDefinitionColonne& d : DefinitionsDeLaSorte(sorte))
      if (d.Famille != 0) familles.push_back(d.Identifiant.Texte());
    for (const std::string& id : familles) SupprimerDefinitionColonne(sorte, id);
  }
}

bool AjouterColonnesFamilles(TypeGenreFamilles genre, uint32_t premierePosition, int32_t vue, TQLSkinListe& services,
                             TQLSkinListe* totaux, const TRoutinesColonnesFamilles& routines) {
  // One set of routines and one view serve all the declared columns: a new call replaces them for
  // columns added earlier too, so this comes before any column can be painted.
  Routines() = routines;
  VueDesColonnes() = vue;
  const uint8_t sorte = vue == VS_Professeurs ? SLC_ServicesProfesseur : SLC_ServicesClasse;
  const auto largeurs = catalogue::LargeursParDefaut(vue == VS_Professeurs ? "ColEcartApportSP" : "ColDureeTotaleSC");
  TPossede<TArrayOfNumero> familles(TArrayOfNumero::Create(false, false));
  FamillesDuGenre(genre, familles.get());
  uint32_t position = premierePosition;
  bool ajoute = false;
  for (int32_t i = 0; i < familles->GetNombreElements(); ++i) {
    const uint32_t famille = familles->Element(i);
    const std::string nom = NomFamille(famille);
    const std::vector<std::string> sousFamilles = NomsSousFamilles(famille);
    for (const std::string& s : sousFamilles) {
      const QString id = QString::fromStdString(IdentifiantColonneSousFamille(nom, s));
      services.AjouterColonne(id, 75, "", nullptr, CelluleSousFamille, nullptr, TitreSousFamille);
      if (vue == VS_Professeurs && totaux) totaux->AjouterColonne(id, 75, "", nullptr, CelluleTotal);
      ajoute = true;
    }
    // A family without named sub-families gets no definition and uses up no position.
    if (sousFamilles.empty()) continue;
    TypeDefinitionColonne d{};
    d.Sorte = sorte;
    d.Identifiant = TypeChaineCourte30::De(IdentifiantColonneSousFamille(nom, sousFamilles.front()));
    // ColonneAffichee is left out, so the new definition is available but not marked as shown.
    d.Indicateurs = ColonneDisponible | ColonneModifiable | ColonneOptionnelle;
    ModifierLibelleCourtColonne(d, nom.substr(0, 5));
    ModifierLibelleLongColonne(d, nom);
    d.Rang = position;
    d.Famille = famille;
    d.Largeurs = largeurs;
    // AjouterDefinitionColonne refuses an identifier already present and the answer is not read
    // here, so an older definition would keep its rank and family. Hence SupprimerColonnesFamilles
    // has to run before the columns are built again.
    AjouterDefinitionColonne(d);
    // Leaves room for the sub-families that have no definition of their own: from position 6,
    // families of 3 and 2 sub-families are placed at 6 and 9, and the next would be at 11.
    position += uint32_t(sousFamilles.size());
  }
  // Done after the loop, once every family's definition has its rank in the catalogue.
  ReporterRangsColonnes(sorte, services);
  return ajoute;
}

}  // namespace vt
