// What a new sick-leave certificate starts with before the doctor writes: the practice's surgery, workplace, ICP and
// administration office, the default insurance administrator, and on the patient card the insured person, his
// address, phone and employer from the register.
#pragma once

#include "core/data/records_flow.h"
#include "core/data/records_patients.h"

namespace hx::neschopenky {

/// The practice's part; an empty surgery or workplace is taken from the doctors' codebook by the ICP. With
/// `pacient` (the certificate is written on the patient card) his identity too.
void PredvyplnNeschopenku(TRec_Neschopenky &r, const TRec_Kartoteka *pacient);
/// The address during the incapacity (the permanent one), the phone (the mobile first) and the employer with its
/// address, as the register holds them.
void DoplnNeschopenkuZKartoteky(TRec_Neschopenky &r, const TRec_Kartoteka &k);

} // namespace hx::neschopenky
