/*
 * Plugs the typology screens into the typology table, its services and the pickers. The typology
 * port receives small functions that convert between the screens' plain types and those of the
 * services. The course grid gets its typology drawing, and the other parameter lists are installed
 * in the same pass. Last, the selection dialog's "new" handler is wrapped so that the kinds known
 * here open the edition dialog and the rest go to the handler that was there before.
 */
#include "screens/courses/typologies/InstallationTypologies.h"

#include <QApplication>

#include "base/users/Sessions.h"
#include "data/typologies/SupTypologieCours.h"
#include "database/xi/Xi.h"
#include "foundation/services/CrochetsEcrans.h"
#include "screens/courses/typologies/DessinTypologie.h"
#include "screens/courses/typologies/FicheEdition.h"
#include "screens/courses/typologies/ListesParametres.h"
#include "ui/grid/ports/PortsGrilleCours.h"
#include "screens/planning/domaines/AppelPort.h"
#include "screens/selection/FicheSelection.h"
#include "screens/selection/Selecteurs.h"
#include "ui/toolkit/forms/ChoixCouleur.h"
#include "ui/toolkit/skin/Couleurs.h"
#include "database/bases/NetBase.h"
#include "database/bases/NetBaseApplication.h"
#include "database/model/Possede.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "screens/courses/typologies/Typologies.h"
#include "services/traitements/TraitementsVT_TypologieCours.h"

namespace vt {

void InstallerTypologies() {
  // Course blocks draw their typology line as the typology cells do.
  TypePortsGrilleCours grilles = PortsGrilleCours();
  // The grid's ports are copied, this one is replaced and the whole set is installed back, so the
  // other ports keep what they held.
  grilles.DessinerTypologie = [](QPainter& peintre, const QRect& r, uint32_t typologie) {
    return DessinerTypologieBloc(peintre, r, typologie);
  };
  InstallerPortsGrilleCours(std::move(grilles));

  TypePortTypologies& p = PortTypologies();
  // Being the default wins over being used: a typology that is both answers 1, one merely used
  // answers 2, and 0 means nothing prevents its deletion.
  p.RaisonNonSupprimable = [](uint32_t t) {
    bool parDefaut = false;
    const bool utilisee = TypologieUtilisee(t, parDefaut);
    return parDefaut ? uint8_t(1) : utilisee ? uint8_t(2) : uint8_t(0);
  };
  p.UtiliseeParModulesOuCursus = [](uint32_t t) {
    // Use is deduced from the structure rule: if the typology may not be given ST_Aucune, it
    // counts as used.
    return StructureTypologieRefusee(t, TypeStructureTypologie::ST_Aucune);
  };
  p.Supprimer = [](const std::vector<uint32_t>& typologies) {
    TPossede<TArrayOfNumero> numeros(TArrayOfNumero::Create(false, false));
    // The service takes its own array type, so the numbers are copied into one that this function
    // holds for the length of the call.
    for (uint32_t t : typologies) numeros->Ajouter(t);
    return SupprimerTableauTypologiesCours(numeros.get());
  };
  p.ModifierStructure = [](uint32_t t, TypeStructureTypologie s) { return ModifierStructureTypologieCours(t, s); };
  p.Informer = [](const std::string& texte, const std::string& titre) {
    AfficherBoiteDeDialogue(true, texte, titre, false, 0, 0, 0, nullptr, BD_OK, GB_InformationSimple);
  };
  p.SignalerModificationBase = [] { SignalerModificationBase(); };
  p.Lister = [] {
    std::vector<TypeTypologieListee> liste;
    TNetXi* table = BaseCourante() ? BaseCourante()->TableParNom("TYPOLOGIECOURS") : nullptr;
    // Both the index and the table are needed: the first gives the records in name order, the
    // second tells which is the default. If either is missing the list is empty.
    if (!XiTypologieCours || !table) return liste;
    const uint32_t nombre = XiNombre(XiTypologieCours);
    for (uint32_t rang = 1; rang <= nombre; ++rang) {
      TypeTypologieCoursXi t;
      const uint32_t numero = XiLireRang(XiTypologieCours, IndexTypologieNom, rang, &t);
      // A rank without a record number is skipped, so the list can be shorter than the count.
      if (!numero) continue;
      liste.push_back({numero, t.Nom.Texte(), static_cast<uint32_t>(t.Couleur), static_cast<int32_t>(t.Duree),
                       static_cast<TypeStructureTypologie>(t.Structure), table->NumeroEstArticleParDefaut(numero)});
    }
    return liste;
  };
  p.StructureCreation = [] {
    // A new typology takes the structure of the "none" typology when there is one, and ST_Classe
    // otherwise.
    return NumeroTypologieAucun() ? StructureTypologieAucun() : TypeStructureTypologie::ST_Classe;
  };
  p.Creer = [](const std::string& nom, TypeStructureTypologie s) { return CreerTypologieCours(nom, s); };
  p.ModifierNom = [](uint32_t t, const std::string& nom) { return ModifierNomTypologieCours(t, nom); };
  p.ModifierCouleur = [](uint32_t t, uint32_t c) { return ModifierCouleurTypologieCours(t, TColor(c)); };
  p.ModifierDuree = [](uint32_t t, int32_t d) { return ModifierDureeTypologieCours(t, d); };
  p.ChoisirCouleur = [](uint32_t& couleur) { return vt::ChoisirCouleur(couleur); };
  // The duration picker's row r is r + 1 places; its structure rows are
  // the structures in order.
  p.ChoisirDuree = [](int32_t& duree) {
    // The picker works on a local row, so duree keeps its value when nothing is chosen. Row 0
    // gives a duration of 1 and row 3 gives 4.
    int32_t ligne = 0;
    if (!SelectionnerDuree(nullptr, ligne) || ligne < 0) return false;
    duree = ligne + 1;
    return true;
  };
  p.ChoisirStructure = [](int32_t& structure) {
    // A negative structure counts as no choice even when the picker answers true.
    return SelectionnerStructure(QApplication::activeWindow(), structure) && structure >= 0;
  };
  p.Consultation = [] { return ModeConnexion() == MC_Consultation; };
  p.ActualiserAffichageCourant = [] { ActualiserAffichageCourant(); };
  // The selection dialog's "new" button on typologies opens their editor;
  // the other kinds stay with whoever installed their editor.
  InstallerListesParametres();
  TPortsDialogues& dialogues = PortsDialogues();
  // The previous handler is moved into the capture before the new one is assigned, so it survives
  // as autres. Handlers installed earlier stay reachable; one assigned later without such a
  // capture would replace this one.
  dialogues.Nouveau = [autres = std::move(dialogues.Nouveau)](uint8_t genre) -> int32_t {
    if (genre == 1) {
      OuvrirFicheEdition(1);
      // The answer is the number of typologies once the modal dialog has closed, whether or not
      // one was created.
      return int32_t(AppelerPort(PortTypologies().Lister).size());
    }
    // Weightings, civilities and kinds of establishment, once their list is given.
    const uint8_t mode = genre == 2 ? ModePonderations : genre == 3 ? ModeCivilites : genre == 8 ? ModeGenresEtablissement : 0;
    // Kinds 2, 3 and 8 become modes 2, 3 and 4. A mode whose Lister is not set falls through to
    // the previous handler, and -1 is the answer when there is none. Lister is tested at each
    // call, so a list installed later is picked up.
    if (mode && PortListeParametres(mode).Lister) {
      OuvrirFicheEdition(mode);
      return int32_t(PortListeParametres(mode).Lister().size());
    }
    return autres ? autres(genre) : -1;
  };
}

}  // namespace vt
