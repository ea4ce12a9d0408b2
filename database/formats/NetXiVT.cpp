/*
 * Gives entity tables their header handling for both file layouts, and turns old file positions
 * into record numbers. The formatter decides the layout: one that answers the table-header
 * interface gets the parent's header, any other is treated as a file of bare records.
 */
#include "database/formats/NetXiVT.h"

#include "database/bases/NetBase.h"
#include "database/formats/FormateursBase.h"
#include "database/transactions/ResultatsBase.h"
#include "database/xi/Xi.h"
#include "foundation/text/Format.h"

namespace vt {

TNetXiVT::TNetXiVT(TNetBase* base, std::string nomFichier, std::string nom, void** adresseXi)
    : TNetXiMonoFichier(base, std::move(nomFichier), std::move(nom), adresseXi) {}
TNetXiVT::~TNetXiVT() = default;

IPtr<IResultat> TNetXiVT::LireEntete(IFormatter* formateur) {
  if (Supports<IFormatterEnteteTable>(formateur)) return TNetXiMonoFichier::LireEntete(formateur);
  // A file of this table alone: skip the empty article; the rest are records.
  TStream* flux = formateur->Flux();
  const uint32_t taille = TailleEnregistrement();
  flux->Seek(taille, TOrigineFlux::Courant);
  // With 100-byte records and 1000 bytes from the starting position, 900 remain after the skip,
  // giving 9 records. A partial record at the end is not counted, and a zero size avoids the
  // division.
  NombreArticlesEnregistres = taille ? uint32_t(flux->Restant() / taille) : 0;
  return nullptr;
}

IPtr<IResultat> TNetXiVT::EcrireEntete(IFormatter* formateur) {
  if (Supports<IFormatterEnteteTable>(formateur)) return TNetXiMonoFichier::EcrireEntete(formateur);
  return nullptr;
}

uint32_t TNetXiVT::ResoudrePosition(uint32_t position, bool zeroManquant, uint32_t defaut, bool tolerant,
                                    TNetXi* tableReferencante) {
  if (position == 0 && !zeroManquant) return 0;
  if (Xi()) {
    // The search moves the current article, so the table's state is pushed first and popped after;
    // the number has to be taken before the pop.
    XiEmpiler(Xi());
    bool trouve = position != 0 && ChercherParPosition(position);
    uint32_t numero = trouve ? XiArticleCourant(Xi()) : 0;
    XiDepiler(Xi());
    if (trouve) return numero;
  }
  if (tolerant) return defaut;
  if (tableReferencante)
    tableReferencante->ChainerErreurConversion(
        NouvelleErreur(Format(NetXiVT_RS_PositionInconnue_SD.Texte(), {Nom(), position})).get());
  return 0;
}

bool TNetXiVT::ControleCompteurIdent() {
  // Without a base there is no version to compare, and the check stays off.
  return Base() && !EstAnterieureAValeurs(Base()->VersionFichier(), 6, 0, 99, 0, 4);
}

int32_t TNetXiVT::NombreLignesSQL() { return Xi() ? int32_t(XiNombre(Xi())) : 0; }

}  // namespace vt
