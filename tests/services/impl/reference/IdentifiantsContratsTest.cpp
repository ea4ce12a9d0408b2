// The contracts answer by the identifiers a connection names them with.
#include <gtest/gtest.h>

#include "domain/sites/ServiceSite.h"
#include "services/contrats/ServiceVT_Courrier.h"
#include "services/contrats/ServiceVT_Cursus.h"
#include "services/contrats/ServiceVT_DemandeReservation.h"
#include "services/contrats/ServiceVT_DocumentJoint.h"
#include "services/contrats/ServiceVT_Eleve.h"
#include "services/contrats/ServiceVT_Etablissement.h"
#include "services/contrats/ServiceVT_Famille.h"
#include "services/contrats/ServiceVT_GenreEtablissement.h"
#include "services/contrats/ServiceVT_Groupe.h"
#include "services/contrats/ServiceVT_IncompatibiliteMatieres.h"
#include "services/contrats/ServiceVT_JourFerie.h"
#include "services/contrats/ServiceVT_Lieu.h"
#include "services/contrats/ServiceVT_Matiere.h"
#include "services/contrats/ServiceVT_ModaliteAdmission.h"
#include "services/contrats/ServiceVT_Module.h"
#include "services/contrats/ServiceVT_Option.h"
#include "services/contrats/ServiceVT_Partition.h"
#include "services/contrats/ServiceVT_Pays.h"
#include "services/contrats/ServiceVT_PersonnalisationCursus.h"
#include "services/contrats/ServiceVT_PointNet.h"
#include "services/contrats/ServiceVT_Ponderation.h"
#include "services/contrats/ServiceVT_Professeur.h"
#include "services/contrats/ServiceVT_Programme.h"
#include "services/contrats/ServiceVT_ProgrammeContenu.h"
#include "services/contrats/ServiceVT_PublicationSurInternet.h"
#include "services/contrats/ServiceVT_RegroupementCours.h"
#include "services/contrats/ServiceVT_RelationRessources.h"
#include "services/contrats/ServiceVT_SMS.h"
#include "services/contrats/ServiceVT_Salle.h"
#include "services/contrats/ServiceVT_SousFamille.h"
#include "services/contrats/ServiceVT_StatutProfesseur.h"
#include "services/contrats/ServiceVT_TD.h"
#include "services/contrats/ServiceVT_Tests.h"
#include "services/contrats/ServiceVT_TypologieCours.h"

namespace vt {
namespace {

// Compares the identifier each listed contract declares with the one written out here. The
// expected values are repeated as text and not taken from the headers, so an edit to a header
// cannot change both sides at once. The literals differ from row to row, so two listed contracts
// given the same identifier by mistake would make at least one row fail. No base, service or proxy
// is needed: the test reads constants only.
TEST(ContratsDesServices, ChaqueContratPorteSonIdentifiant) {
  // An identifier that differs is a contract the other side cannot find.
  struct Cas {
    // Used only in the failure message, so it has no effect on the comparison; it must match the
    // contract named in the same row, or a failure would point to the wrong one.
    const char* contrat;
    // Taken from the contract itself, so it follows any change made in the header.
    TGUID iid;
    // Parsed by GuidDe from the text in the row. A change to a contract's identifier therefore has
    // to be made here too, as a deliberate second step.
    TGUID attendu;
  };
  // A contract is checked only if it has a row, so a new one needs its include and a row here. The
  // name, the IID and the text of a row belong together: when copying a row, change all three,
  // since keeping the old name and IID with a new text fails, and keeping all but the name checks
  // the old contract again under a new label. The order of the rows has no influence on the
  // outcome.
  const Cas cas[] = {
      {"IServiceCursus", IServiceCursus::IID, GuidDe("{97AA8C7A-A4E2-48E7-9FE9-8C117C86CCDF}")},
      {"IServiceDocumentJoint", IServiceDocumentJoint::IID, GuidDe("{D93BCA04-F7F0-4779-B58A-1E748E038616}")},
      {"IServiceEleve", IServiceEleve::IID, GuidDe("{C5C4A63A-79CB-4F2A-A4AC-56FDD62504F7}")},
      {"IServiceFamille", IServiceFamille::IID, GuidDe("{F03530BA-EA0E-4920-A2B7-0D5319A62EF5}")},
      {"IServiceGroupe", IServiceGroupe::IID, GuidDe("{49E4D733-8DBF-4F74-802A-9A08FB2734DD}")},
      {"IServiceIncompatibiliteMatieres", IServiceIncompatibiliteMatieres::IID, GuidDe("{DAA6029B-94C2-4E98-9BAA-05CF80CC1E4A}")},
      {"IServiceJourFerie", IServiceJourFerie::IID, GuidDe("{3FBD2345-6E7B-4F1E-8220-54629E40AB6E}")},
      {"IServiceLieu", IServiceLieu::IID, GuidDe("{0563B111-8A78-4063-97FD-7126BEBDF7D4}")},
      {"IServiceMatiere", IServiceMatiere::IID, GuidDe("{732C38A1-BD26-4647-B21C-B8E4D4F44771}")},
      {"IServiceModaliteAdmission", IServiceModaliteAdmission::IID, GuidDe("{75F9AD60-E068-439A-9390-32176A29EC57}")},
      {"IServiceModule", IServiceModule::IID, GuidDe("{F816C161-4206-45AA-9F49-C1C62EFB4BD5}")},
      {"IServiceOption", IServiceOption::IID, GuidDe("{8C02A304-9C44-4C44-95C2-4A55D3D824A9}")},
      {"IServicePartition", IServicePartition::IID, GuidDe("{8D5193C2-0D77-40F7-81B5-27C99611F202}")},
      {"IServicePays", IServicePays::IID, GuidDe("{15B164AB-976E-43F3-A412-CD2221F87899}")},
      {"IServicePersonnalisationCursus", IServicePersonnalisationCursus::IID, GuidDe("{23A1D619-EE76-4F7E-AC99-5F38EAAFBB0B}")},
      {"IServicePonderation", IServicePonderation::IID, GuidDe("{0BB5485B-A836-4E73-84C1-B1557F5E9B0A}")},
      {"IServiceProfesseur", IServiceProfesseur::IID, GuidDe("{C6CFAD7C-32E8-4F63-8633-0A638E9BA26C}")},
      {"IServiceProgramme", IServiceProgramme::IID, GuidDe("{37AC7B7E-5814-48FB-9FA4-05690717C132}")},
      {"IServiceProgrammeContenu", IServiceProgrammeContenu::IID, GuidDe("{8F0611F7-7E3C-44F9-9874-52713F1D2D4E}")},
      {"IServicePublicationSurInternet", IServicePublicationSurInternet::IID, GuidDe("{5E91DA43-F4A4-4B48-8489-7E046B56EB0C}")},
      {"IServiceRegroupementCours", IServiceRegroupementCours::IID, GuidDe("{A9AA6288-26C4-43BF-BE7E-E79E042BC4C3}")},
      {"IServiceRelationRessources", IServiceRelationRessources::IID, GuidDe("{02F56159-9C95-4150-B226-807ADAD89A82}")},
      {"IServiceSalle", IServiceSalle::IID, GuidDe("{035F3226-642E-4B20-B07A-2A31A895EEFF}")},
      {"IServiceSite", IServiceSite::IID, GuidDe("{F8DB0E44-8DD3-4447-A494-87C2F3E0A4D6}")},
      {"IServiceSousFamille", IServiceSousFamille::IID, GuidDe("{356D8E0B-A15E-4B5B-88DF-76707D440E9B}")},
      {"IServiceStatutProfesseur", IServiceStatutProfesseur::IID, GuidDe("{00467D1A-B16F-4254-AB2C-D1D2388CB62A}")},
      {"IServiceTD", IServiceTD::IID, GuidDe("{E059EF90-27A0-4B33-91CB-8AAC9449CBF5}")},
      {"IServiceTests", IServiceTests::IID, GuidDe("{3C4B55D5-83D4-4CD4-953D-C3B6F196EA89}")},
      {"IServiceTypologieCours", IServiceTypologieCours::IID, GuidDe("{BDC05169-87FA-41E2-A393-8EBDA4D5FF31}")},
      {"IServiceDemandeReservation", IServiceDemandeReservation::IID, GuidDe("{37171724-D6A3-4923-8BB5-2DC4B572ABD8}")},
      {"IServiceLettreType", IServiceLettreType::IID, GuidDe("{25F5010C-3DEE-44E6-8814-1A0086EB4679}")},
      {"IServiceCourrierEnvoye", IServiceCourrierEnvoye::IID, GuidDe("{38A4B43E-6D70-4341-9A53-C84DB226E520}")},
      {"IServiceSMSType", IServiceSMSType::IID, GuidDe("{8ABABB66-A81E-4DA4-B1ED-1D1B0674318D}")},
      {"IServiceSMS", IServiceSMS::IID, GuidDe("{F19FF407-D5F8-4630-9ACC-E574B1A8790F}")},
      {"IServiceGenreEtablissement", IServiceGenreEtablissement::IID, GuidDe("{BDABB81C-79A7-4C2A-B9D7-EA5EA7173EA2}")},
      {"IServiceEtablissement", IServiceEtablissement::IID, GuidDe("{5D981312-A820-4519-BA00-D48C38EBEC75}")},
      {"IServicePointNet", IServicePointNet::IID, GuidDe("{68671271-8CDE-40F5-AE28-FCF74AC2642C}")},
  };
  // EXPECT and not ASSERT, so one wrong row does not hide the ones after it: if the row for
  // IServicePays differed, its name would be printed and the loop would go on to
  // IServicePersonnalisationCursus. The comparison sits inside EXPECT_TRUE, which needs only the
  // equality operator of TGUID, and the streamed name tells which row failed.
  for (const Cas& k : cas) EXPECT_TRUE(k.iid == k.attendu) << k.contrat;
}

}  // namespace
}  // namespace vt
