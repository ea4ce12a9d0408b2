/*
 * Creates, renames and deletes admission modes through IServiceModaliteAdmission, cutting the
 * label to 60 on creation and on renaming alike.
 */
#include "services/traitements/TraitementsVT_ModaliteAdmission.h"

#include "services/traitements/EnveloppesChamps.h"
#include "services/traitements/TraitementsReference.h"

namespace vt {

VT_DONNEE_TRAITEMENTS(ModaliteAdmission, "MODALITEADMISSION")

bool CreerModaliteAdmission(const std::string& libelle) {
  return CreerParMethode<&IServiceModaliteAdmission::Creer>(DonneeModaliteAdmission, TexteCourt(libelle, 60));
}

VT_ENVELOPPES_TEXTE(ModaliteAdmission, Libelle, 60, Courante, ArticleCourantDe(DonneeModaliteAdmission))

bool SupprimerModaliteAdmission(uint32_t numero) {
  return AppelerService<IServiceModaliteAdmission>([&](IServiceModaliteAdmission& s) { return s.Supprimer(numero); });
}
// The current article supplies the number, so the table must be positioned on the mode to delete
// before this call.
bool SupprimerModaliteAdmissionCourante() { return SupprimerModaliteAdmission(ArticleCourantDe(DonneeModaliteAdmission)); }

}  // namespace vt
