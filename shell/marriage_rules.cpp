#include "marriage_rules.h"

#include "files.h"
#include "text_codec.h"
#include "time_angles.h"

namespace {

// Signs as the rules name them (Aries .. Pisces).
constexpr int sOv = 1, sTe = 2, sBl = 3, sRa = 4, sLe = 5, sDe = 6, sVe = 7, sSk = 8, sSt = 9,
              sKo = 10, sVo = 11, sRy = 12;

// The start of every rule: only the label is set and all other conditions keep their defaults. The
// label decides how Rule_Line builds the line's prefix.
constexpr TMarriageRule Labelled(TRuleLabel label) {
  TMarriageRule r;
  r.Label = label;
  return r;
}
// A Whole rule is printed as its text alone, so its text carries its own prefix, such as "Кусп V в
// Ов".
constexpr TMarriageRule Whole() { return Labelled(TRuleLabel::Whole); }
// The point must be in house h, and its aspect score must have the sign that s asks for. Its
// prefix reads point, house and "хор." or "пор.".
constexpr TMarriageRule House_Score(int p, int h, TRuleScore s) {
  return Labelled(TRuleLabel::House_Score).Point(p).In_House(h).With(s);
}
// The point must be in the sign, with the aspect score s. Only the sign appears in the prefix.
constexpr TMarriageRule Sign_Score(int p, int sign, TRuleScore s) {
  return Labelled(TRuleLabel::Sign_Score).Point(p).In_Sign(sign).With(s);
}
// Both house and sign must match, together with the score.
constexpr TMarriageRule House_Sign_Score(int p, int h, int sign, TRuleScore s) {
  return Labelled(TRuleLabel::House_Sign_Score).Point(p).In_House(h).In_Sign(sign).With(s);
}
// The point must be in house h and its aspect cell with q must equal `angle` exactly. An angle of
// 0 therefore needs a cell of 0.
constexpr TMarriageRule House_At(int p, int h, int q, int angle) {
  return Labelled(TRuleLabel::House_At).Point(p).In_House(h).At(q, angle);
}
// The same condition prints "+ASP" or "-ASP" depending on `a`, so the label is chosen from the
// aspect here.
constexpr TMarriageRule House_Aspect(int p, int h, int q, TRuleAspect a) {
  return Labelled(a == TRuleAspect::Favourable ? TRuleLabel::House_Favourable : TRuleLabel::House_Tense)
      .Point(p).In_House(h).Aspected(q, a);
}
// Pair rules print the actual aspect cell between the two points, not the angle asked for.
constexpr TMarriageRule Pair_At(int p, int q, int angle) {
  return Labelled(TRuleLabel::Pair).Point(p).At(q, angle);
}
// The aspect must be one of the favourable or the tense cells (see Favourable and Tense), with no
// house or sign condition.
constexpr TMarriageRule Pair_Aspect(int p, int q, TRuleAspect a) {
  return Labelled(TRuleLabel::Pair).Point(p).Aspected(q, a);
}

// The man's list. Rule 289 (Saturn in VII favourable to Venus) completes
// the rule on a marriage of convenience with the partner's own significator.
constexpr TMarriageRule kManRules[] = {
    House_Score(kPl, 5, kGood).Says("Склонность к психологическому порабощению предмета своей страсти."),  // 1
    House_Score(kPl, 5, kPoor).Says("Склонность к насилию в сексе, или сам может стать жертвой насилия."),  // 2
    House_Score(kNe, 5, kGood).Says("Связи с женщинами плодотворно сказываются на развитии человека."),  // 3
    House_Aspect(kNe, 5, kUr, kFavourable).Says("Возможна платоническая любовь."),  // 4
    House_Aspect(kNe, 5, kPl, kFavourable).Says("Возможна платоническая любовь."),  // 5
    House_Score(kNe, 5, kPoor).Says("Неприятности и обман со стороны любимых, возможны аномалии в вопросах секса."),  // 6
    House_Score(kUr, 5, kGood).Says("Романтическая, свободная любовь, независимость в отношениях."),  // 7
    House_Score(kUr, 5, kPoor).Says("Независимость в отношениях, беспорядочные любовные связи."),  // 8
    House_Aspect(kUr, 5, kMe, kFavourable).Says("Умелое обращение с женщинами, всегда может уговорить."),  // 9
    House_Score(kSa, 5, kGood).Says("Препятствия, отсрочки, разочарования в любовных делах."),  // 10
    House_Score(kSa, 5, kGood).Says("Возможна любовь к старшим, вдовам, разведенным, с серьзным характером."),  // 11
    House_Score(kSa, 5, kPoor).Says("Возможно горе от любви и даже потеря любимой."),  // 12
    House_Aspect(kSa, 5, kMa, kTense).Says("Отсутствие настоящих чувств, возможны неестественные склонности."),  // 13
    House_Aspect(kSa, 5, kVe, kTense).Says("Отсутствие настоящих чувств, возможны неестественные склонности."),  // 14
    House_Score(kYu, 5, kGood).Says("Разумная, законная привязанность, контроль разума над чувствами."),  // 15
    House_Score(kYu, 5, kGood).Says("Любовь к авторитетной или религиозной женщине. Счастье и процветание."),  // 16
    House_Score(kYu, 5, kGood).Says("Вероятна любовная связь с богатой, влиятельной вдовой."),  // 17
    House_Score(kMa, 5, kGood).Says("Активная романтическая жизнь вне семьи."),  // 18
    House_Score(kMa, 5, kPoor).Says("Активная романтическая жизнь вне семьи, что ведет к разногласиям и ссорам."),  // 19
    House_Aspect(kMa, 5, kYu, kTense).Says("Склонность к растрате жизненных сил в чрезмерной сексуальности."),  // 20
    House_Aspect(kMa, 5, kVe, kTense).Says("Вероятно разорение или гибель из-за женщин."),  // 21
    House_Aspect(kMa, 5, kUr, kTense).Says("Чрезмерная экстравагантность в сексе, неразумные увлечения."),  // 22
    House_Score(kSo, 5, kGood).Says("Успех в любовных ухаживаниях, постоянство привязанностей."),  // 23
    House_Score(kSo, 5, kPoor).Says("Трудности в ухаживании из-за гордости и ревности."),  // 24
    House_Aspect(kSo, 5, kMa, kTense).Says("Гордость и ревность в любовных отношениях могут довести до крайностей."),  // 25
    House_Aspect(kSo, 5, kUr, kTense).Says("Гордость и ревность в любовных отношениях могут довести до крайностей."),  // 26
    House_Score(kVe, 5, kGood).Says("Успешные любовные связи, радость жизни, счастье в семье."),  // 27
    House_Aspect(kVe, 5, kSa, kTense).Says("Разочарование и горе в любви."),  // 28
    House_Aspect(kVe, 5, kMa, kTense).Says("Экстравагантные развлечения или безответная любовь."),  // 29
    House_Aspect(kVe, 5, kMe, kTense).Says("Беспокойство в связи с любовными делами."),  // 30
    House_Aspect(kVe, 5, kUr, kTense).Says("Скандалы, плохая репутация из-за любовных связей. Опасность развода."),  // 31
    House_Aspect(kVe, 5, kUr, kTense).Says("Возможно разрушение помолвки, нарушение обещаний жениться."),  // 32
    House_Aspect(kVe, 5, kUr, kTense).Says("Любимому человеку грозят неприятности."),  // 33
    House_Aspect(kVe, 5, kMa, kTense).Says("Скандалы, плохая репутация из-за любовных связей. Опасность развода."),  // 34
    House_Aspect(kVe, 5, kMa, kTense).Says("Возможно разрушение помолвки, нарушение обещаний жениться."),  // 35
    House_Aspect(kVe, 5, kMa, kTense).Says("Любимому человеку грозят неприятности."),  // 36
    House_Score(kLu, 5, kGood).Says("Любовь к удовольствиям и развлечениям. Непостоянные связи."),  // 37
    House_Score(kLu, 5, kPoor).Says("Любовные связи поверхностны.  Помолвка может изменить жизнь."),  // 38
    Whole().Cusp_V_In(sOv).Says("Кусп V в Ов    Импульсивность в отрыве от чувств."),  // 39
    Whole().Cusp_V_In(sTe).Says("Кусп V в Те    Сильные чувства и переживания."),  // 40
    Whole().Cusp_V_In(sBl).Says("Кусп V в Бл    Двойственные любовные связи, преобладание не чувств, а ума."),  // 41
    Whole().Cusp_V_In(sRa).Says("Кусп V в Ра    Впечатлительность, восприимчивость к чувствам партнера."),  // 42
    Whole().Cusp_V_In(sLe).Says("Кусп V в Ле    Сильные страсти, пылкие чувства, много любовных связей."),  // 43
    Whole().Cusp_V_In(sDe).Says("Кусп V в Де    Критичность и разборчивость в связях."),  // 44
    Whole().Cusp_V_In(sVe).Says("Кусп V в Ве    Утонченность и целомудренность чувств."),  // 45
    Whole().Cusp_V_In(sSk).Says("Кусп V в Ск    Тайное влечение к противоположному полу, самоконтроль в сексе."),  // 46
    Whole().Cusp_V_In(sSt).Says("Кусп V в Ст    Двойственные ощущения, желание управлять своими чувствами."),  // 47
    Whole().Cusp_V_In(sKo).Says("Кусп V в Ко    Тщеславие, склонность поглощать чувства других."),  // 48
    Whole().Cusp_V_In(sVo).Says("Кусп V в Во    Идеализм в любви, постоянство и преданность в привязанностях."),  // 49
    Whole().Cusp_V_In(sRy).Says("Кусп V в Ры    Пластичность и восприимчивость в любви."),  // 50
    Pair_Aspect(kLu, kMe, kFavourable).Says("Умная, понятливая, активная жена."),  // 51
    Pair_Aspect(kLu, kVe, kFavourable).Says("Красивая, любящая, утонченная и изысканная жена."),  // 52
    Pair_Aspect(kLu, kSo, kFavourable).Says("Благородная, честная,великодушная, сочувствующая жена."),  // 53
    Pair_Aspect(kLu, kMa, kFavourable).Says("Энергичная, активная, работящая, храбрая жена."),  // 54
    Pair_Aspect(kLu, kYu, kFavourable).Says("Справедливая, добрая, милосердная, веселая жена."),  // 55
    Pair_Aspect(kLu, kSa, kFavourable).Says("Серьезная, старательная, верная, бережливая жена."),  // 56
    Pair_Aspect(kLu, kUr, kFavourable).Says("Импульсивная, независимая, оригинальная и прогрессивная жена."),  // 57
    Pair_Aspect(kLu, kNe, kFavourable).Says("Чувствительная, медиумичная жена, любит музыку, таинственное."),  // 58
    Pair_Aspect(kLu, kPl, kFavourable).Says("Властная, можеть иметь парапсихологические способности."),  // 59
    Pair_Aspect(kLu, kMe, kTense).Says("Критичная и постоянно недовольная жена."),  // 60
    Pair_Aspect(kLu, kVe, kTense).Says("Экстравагантная, флиртующая, неверная жена."),  // 61
    Pair_Aspect(kLu, kMa, kTense).Says("Упрямая, вспыльчивая, своевольная, задиристая жена."),  // 62
    Pair_Aspect(kLu, kYu, kTense).Says("Гордая, высокомерная жена."),  // 63
    Pair_Aspect(kLu, kSa, kTense).Says("Меланхоличная, болезненная, скупая, корыстная жена."),  // 64
    Pair_Aspect(kLu, kUr, kTense).Says("Взбалмошная, эксцентричная, неверная, склонная к разводу."),  // 65
    Pair_Aspect(kLu, kNe, kTense).Says("Рассеянная, с негативным настроением, склонная к выпивке или наркотикам."),  // 66
    Pair_Aspect(kLu, kPl, kTense).Says("Мрачная, давящая, склонная к занятиям магией."),  // 67
    Pair_Aspect(kLu, kUr, kFavourable).Says("Возможно сожительство с замужней женщиной."),  // 68
    Pair_Aspect(kVe, kUr, kFavourable).Says("Возможно сожительство с незамужней женщиной."),  // 69
    House_Score(kUr, 1, kPoor).Says("Верность супружескому долгу может быть под вопросом."),  // 70
    House_Score(kUr, 5, kPoor).Says("Верность супружескому долгу может быть под вопросом."),  // 71
    House_Score(kNe, 1, kPoor).Says("Верность супружескому долгу может быть под вопросом."),  // 72
    House_Score(kNe, 5, kPoor).Says("Верность супружескому долгу может быть под вопросом."),  // 73
    House_Score(kNe, 7, kPoor).Says("Верность супружескому долгу может быть под вопросом."),  // 74
    House_Score(kPl, 1, kPoor).Says("Верность супружескому долгу может быть под вопросом."),  // 75
    House_Score(kPl, 5, kPoor).Says("Верность супружескому долгу может быть под вопросом."),  // 76
    House_Score(kPl, 7, kPoor).Says("Верность супружескому долгу может быть под вопросом."),  // 77
    House_Score(kVe, 7, kGood).Says("Счастливая супружеская жизнь, комфорт и прибыль от брака."),  // 78
    House_Score(kYu, 7, kGood).Says("Счастливая супружеская жизнь, комфорт и прибыль от брака."),  // 79
    Pair_Aspect(kLu, kUr, kTense).Says("С женой может произойти несчастный случай, болезнь или операция."),  // 80
    Pair_Aspect(kLu, kSa, kTense).Says("С женой может произойти несчастный случай, болезнь или операция."),  // 81
    Pair_Aspect(kLu, kMa, kTense).Says("С женой может произойти несчастный случай, болезнь или операция."),  // 82
    Pair_Aspect(kVe, kNe, kTense).Says("Возможен обман в браке."),  // 83
    Pair_Aspect(kVe, kUr, kTense).Says("Недоверие, скандалы, возможен развод с дележом имущества."),  // 84
    Pair_Aspect(kSa, kVe, kTense).Says("Отсрочки и задержки в браке или разочарование в браке."),  // 85
    Pair_Aspect(kMa, kVe, kTense).Says("Подозрения и раздражительность в браке."),  // 86
    House_Score(kPl, 7, kGood).Says("Стремление переделать жену, подавить ее волю, доминировать над ней."),  // 87
    House_Score(kNe, 7, kGood).Says("Необычная жена, союз платонический и духовный или нечто противоположное."),  // 88
    House_Score(kNe, 7, kPoor).Says("Вероятен брак с калекой, пьяницей, наркоманом, психически ненормальным."),  // 89
    House_Score(kUr, 7, kGood).Says("Поспешный, ранний брак, оригинальная супруга, склонность к измене."),  // 90
    House_Score(kUr, 7, kPoor).Says("Супружеская неверность с обеих сторон, развод, возможно разорение."),  // 91
    House_Score(kSa, 7, kGood).Says("Брак со старшей по возрасту или вдовой, может и не быть брака."),  // 92
    House_Score(kSa, 7, kGood).Says("Жена может не удовлетворять запросов мужа, но будет надежным другом."),  // 93
    House_Score(kSa, 7, kPoor).Says("В семейной жизни печали, горе, супруга холодная, сухая, неудачливая."),  // 94
    House_Score(kSa, 7, kPoor).Says("Возможна отсрочка и задержка брака."),  // 95
    House_Aspect(kSa, 7, kLu, kTense).Says("В семейной жизни нет счастья."),  // 96
    House_Score(kSa, 7, kGood).Says("Супруга низкого происхождения."),  // 97
    House_Score(kSa, 7, kPoor).Says("Супруга низкого происхождения."),  // 98
    House_Score(kYu, 7, kGood).Says("Cупруга верна в браке, счастье, успех и прибыль от брака."),  // 99
    House_Score(kYu, 7, kGood).Says("Супруга может быть старше, набожной или состоявшей ранее в браке."),  // 100
    House_At(kYu, 7, kMa, 90).Says("Возможны суды и тяжбы по семейным делам."),  // 101
    House_At(kYu, 7, kMa, 180).Says("Возможны суды и тяжбы по семейным делам."),  // 102
    House_At(kYu, 7, kUr, 90).Says("Возможны суды и тяжбы по семейным делам."),  // 103
    House_At(kYu, 7, kUr, 180).Says("Возможны суды и тяжбы по семейным делам."),  // 104
    House_Score(kSo, 7, kPoor).Says("Возможна задержка брака или его не будет."),  // 105
    House_Score(kLu, 7, kPoor).Says("Возможна задержка брака или его не будет."),  // 106
    House_Score(kMa, 7, kPoor).Says("Ссоры и неудачи в семейной жизни."),  // 107
    House_Score(kMa, 7, kPoor).Says("Воинственная и агрессивная супруга."),  // 108
    House_Score(kMa, 7, kGood).Says("Склонность к эксцессам в браке из-за несдержанности мужа."),  // 109
    House_Score(kSo, 5, kGood).Says("Гордая, надменная супруга и успех в жизни благодаря браку."),  // 110
    House_Score(kVe, 7, kGood).Says("Счастливый брак, привлекательная и удачливая жена."),  // 111
    House_Score(kVe, 7, kGood).Says("После брака приходит успех в обществе и везение в деньгах."),  // 112
    House_Score(kVe, 7, kPoor).Says("Возможна задержка брака или он может не состояться, но появится"),  // 113
    House_Score(kVe, 7, kPoor).Says("другая женщина, которая благоприятно изменит жизнь."),  // 114
    House_Score(kMe, 7, kGood).Says("Находчивая, подвижная, но не всегда надежная жена."),  // 115
    House_Score(kMe, 7, kGood).Says("Возможна свадьба после переписки, путешествия или совместной учебы."),  // 116
    House_Score(kMe, 7, kGood).Says("Жена моложе и может быть дальней родственницей."),  // 117
    House_Score(kMe, 7, kPoor).Says("Возможны пререкания из-за мелочей,  что может привести к разводу."),  // 118
    House_Score(kLu, 7, kGood).Says("Непостоянная, ненадежная жена. Обычно ранний брак."),  // 119
    House_Score(kLu, 7, kPoor).Says("Возможна семейная трагедия или ранняя смерть жены."),  // 120
    Pair_Aspect(kVe, kSa, kTense).Says("Препятствий в ухаживании и любви, брак задерживается."),  // 121
    House_At(kSo, 7, kYu, 0).Says("Возможен повторный брак."),  // 122
    House_At(kSo, 7, kSa, 120).Says("Возможен повторный брак."),  // 123
    House_Sign_Score(kSo, 7, sBl, kGood).Says("Возможен повторный брак"),  // 124
    House_Sign_Score(kSo, 7, sDe, kGood).Says("Возможен повторный брак."),  // 125
    House_Sign_Score(kSo, 7, sSt, kGood).Says("Возможен повторный брак."),  // 126
    House_Sign_Score(kSo, 7, sRy, kGood).Says("Возможен повторный брак."),  // 127
    House_Sign_Score(kSo, 7, sBl, kPoor).Says("Возможен повторный брак."),  // 128
    House_Sign_Score(kSo, 7, sDe, kPoor).Says("Возможен повторный брак."),  // 129
    House_Sign_Score(kSo, 7, sSt, kPoor).Says("Возможен повторный брак."),  // 130
    House_Sign_Score(kSo, 7, sRy, kPoor).Says("Возможен повторный брак."),  // 131
    House_Sign_Score(kVe, 7, sBl, kGood).Says("Возможен повторный брак."),  // 132
    House_Sign_Score(kVe, 7, sDe, kGood).Says("Возможен повторный брак."),  // 133
    House_Sign_Score(kVe, 7, sSt, kGood).Says("Возможен повторный брак."),  // 134
    House_Sign_Score(kVe, 7, sRy, kGood).Says("Возможен повторный брак."),  // 135
    House_Sign_Score(kVe, 7, sBl, kPoor).Says("Возможен повторный брак."),  // 136
    House_Sign_Score(kVe, 7, sDe, kPoor).Says("Возможен повторный брак."),  // 137
    House_Sign_Score(kVe, 7, sSt, kPoor).Says("Возможен повторный брак."),  // 138
    House_Sign_Score(kVe, 7, sRy, kPoor).Says("Возможен повторный брак."),  // 139
    Whole().Point(kLu).In_Signs({sBl, sSt, sRy}).Says("Лу в 3,9,12    Возможен повторный брак"),  // 140
    Sign_Score(kLu, sOv, kGood).Says("Мужчине трудно вступить в брак."),  // 141
    Sign_Score(kLu, sLe, kGood).Says("Мужчине трудно вступить в брак."),  // 142
    Sign_Score(kLu, sDe, kGood).Says("Мужчине трудно вступить в брак."),  // 143
    Sign_Score(kLu, sKo, kGood).Says("Мужчине трудно вступить в брак."),  // 144
    Sign_Score(kLu, sOv, kPoor).Says("Мужчине трудно вступить в брак."),  // 145
    Sign_Score(kLu, sLe, kPoor).Says("Мужчине трудно вступить в брак."),  // 146
    Sign_Score(kLu, sDe, kPoor).Says("Мужчине трудно вступить в брак."),  // 147
    Sign_Score(kLu, sKo, kPoor).Says("Мужчине трудно вступить в брак."),  // 148
    Whole().Ruler_VII(kPl).Says("Пл альм.VII    Давящие отношения в супружестве."),  // 149
    Whole().Ruler_VII(kNe).Says("Не альм.VII    Странные отношения, тайны, возм. извращения или платоническая любовь,"),  // 150
    Whole().Ruler_VII(kNe).Says("               брак может расстроится в последний момент."),  // 151
    Whole().Ruler_VII(kUr).Says("Ур альм.VII    Возможны неприятности из-за незнакомца или соперника."),  // 152
    Whole().Ruler_VII(kSa).Says("Са альм.VII    Очень неблагоприятно для брака, нет радости, возможна ранняя потеря супруги."),  // 153
    Whole().Ruler_VII(kYu).Says("Юп альм.VII    Удачный брак, выгоды через брак."),  // 154
    Whole().Ruler_VII(kMa).Says("Ма альм.VII    Ссоры и даже драки супругов, возможна насильственная смерть супруги."),  // 155
    Whole().Ruler_VII(kVe).Says("Ве aльм.VII    Очень благоприятно для супружества, красивая жена."),  // 156
    Whole().Ruler_VII(kMe).Says("Ме альм.VII    Умная жена, склонная к неверности, но ловко скрывающая это."),  // 157
    Whole().Ruler_VII(kLu).Says("Лу альм.VII    Жена капризная, ненадежная, вечно недовольная."),  // 158
    Whole().Ruler_VII(kSo).Says("Со альм.VII    Благородная и гордая жена, требующая уважения."),  // 159
    Pair_Aspect(kRulerI, kRulerVII, kFavourable).Says("Успешный брак."),  // 160
    Whole().Point(kVe).At(kMa, 180).Says("Ве 180 Ма      Жена моложе мужа"),  // 161
    Whole().Point(kVe).At(kSa, 0).Says("Ве 0 Ма        Жена может быть старше мужа"),  // 162
    House_At(kVe, 7, kSa, 0).Says("Препятствия для вступления в брак, иногда - одинокая жизнь."),  // 163
    House_At(kVe, 7, kYu, 0).Says("Счастье в семейной жизни."),  // 164
    House_At(kVe, 7, kMa, 0).Says("Страстность, безнравственность, опасность для жизни через женщин."),  // 165
    House_At(kSo, 7, kLu, 0).Says("Замедление вступления в брак из-за гордости."),  // 166
    House_At(kVe, 7, kLu, 0).Says("Возможен разрыв накануне свадьбы."),  // 167
    House_Sign_Score(kSo, 7, sOv, kGood).Says("Счастливый брак."),  // 168
    House_Sign_Score(kSo, 7, sLe, kGood).Says("Счастливый брак."),  // 169
    Pair_At(kSo, kMa, 0).Says("Несчастливый брак."),  // 170
    Pair_At(kSo, kMa, 90).Says("Несчастливый брак."),  // 171
    Pair_At(kSo, kMa, 180).Says("Несчастливый брак."),  // 172
    House_Score(kSo, 7, kPoor).Says("Жена будет иметь плохой характер, возможны ссоры в семье."),  // 173
    House_At(kSo, 8, kMa, 90).Says("Плохое предзнаменование для жены, раздоры из-за наследства."),  // 174
    House_At(kSo, 8, kMa, 180).Says("Плохое предзнаменование для жены, раздоры из-за наследства."),  // 175
    House_At(kSa, 8, kMa, 90).Says("Плохое предзнаменование для жены, раздоры из-за наследства."),  // 176
    House_At(kSa, 8, kMa, 180).Says("Плохое предзнаменование для жены, раздоры из-за наследства."),  // 177
    House_At(kSo, 7, kYu, 90).Says("Несчастливая семейная жизнь."),  // 178
    House_At(kSo, 7, kYu, 180).Says("Несчастливая семейная жизнь."),  // 179
    House_At(kYu, 7, kSo, 90).Says("Несчастливая семейная жизнь."),  // 180
    House_At(kYu, 7, kSo, 180).Says("Несчастливая семейная жизнь."),  // 181
    Pair_At(kSo, kLu, 180).Says("Много неприятностей в семейной жизни, лишения и борьба"),  // 182
    Whole().Point(kSa).In_House(8).Says("Са в VIII      Жена бедная, много материальных неприятностей."),  // 183
    Whole().Point(kSa).In_House(12).Says("Ca в XII       Жена может быть болезненной, со слабым здоровьем."),  // 184
    House_At(kVe, 7, kSa, 90).Says("Несчастная любовь и супружество, несчастье через женщин."),  // 185
    House_At(kSa, 7, kVe, 90).Says("Несчастная любовь и супружество, несчастье через женщин."),  // 186
    House_Sign_Score(kYu, 7, sBl, kGood).Says("Возможен повторный брак."),  // 187
    House_Sign_Score(kYu, 7, sDe, kGood).Says("Возможен повторный брак."),  // 188
    House_Sign_Score(kYu, 7, sSt, kGood).Says("Возможен повторный брак."),  // 189
    House_Sign_Score(kYu, 7, sRy, kGood).Says("Возможен повторный брак."),  // 190
    Whole().Point(kMa).In_House(7).Says("Ма в VII       В семейной жизни нет счастья."),  // 191
    Whole().Point(kMa).In_House(11).Says("Ма в XI        Раздоры в семье, слабое здоровье и опасные роды у жены."),  // 192
    Whole().Point(kVe).In_House(2).Says("Ве в II        Хорошее материальное положение, но расточительность."),  // 193
    Whole().Point(kVe).In_House(3).Says("Ве в III       Вероятен брак с иностранкой."),  // 194
    Whole().Point(kVe).In_House(7).Says("Ве в VII       Счастливый брак и долгая жизнь."),  // 195
    Whole().Point(kVe).In_House(9).Says("Ве в IX        Брак за границей или с иностранкой."),  // 196
    Whole().Point(kVe).In_House(5).Says("Ве в V         Брак по любви."),  // 197
    House_Sign_Score(kVe, 11, sOv, kGood).Says("Возможен повторный брак."),  // 198
    House_Sign_Score(kVe, 11, sRa, kGood).Says("Возможен повторный брак."),  // 199
    House_Sign_Score(kVe, 11, sSk, kGood).Says("Возможен повторный брак."),  // 200
    House_Sign_Score(kVe, 11, sSt, kGood).Says("Возможен повторный брак."),  // 201
    House_Sign_Score(kVe, 11, sRy, kGood).Says("Возможен повторный брак."),  // 202
    Whole().Point(kVe).In_House(11).Says("Ве в XI        Счастливый брак, хорошее материальное положение, первый ребенок-девочка."),  // 203
    Whole().Point(kVe).In_Sign(sOv).Says("Ве в Овне      Ранний брак, возможно несчастье через женщину."),  // 204
    Whole().Point(kVe).In_Sign(sDe).Says("Ве в Деве      Препятствия к браку."),  // 205
    Whole().Point(kVe).In_Sign(sVo).At(kMa, 90).Says("Ве XI 90 Ма    Препятствия к браку."),  // 206
    Whole().Point(kVe).In_Sign(sVo).At(kMa, 180).Says("Ве XI 180 Ма   Препятствия к браку."),  // 207
    Whole().Point(kVe).In_Sign(sVo).At(kSa, 90).Says("Ве XI 90 Ма    Препятствия к браку."),  // 208
    Whole().Point(kVe).In_Sign(sVo).At(kSa, 180).Says("Ве XI 180 Ма   Препятствия к браку."),  // 209
    Whole().Point(kVe).In_Sign(sKo).Says("Ве в Козер     Препятствия к браку."),  // 210
    Whole().Point(kVe).In_Sign(sVo).Says("Ве в Водол     Поздний брак, слабая воля, отсутствие инициативы."),  // 211
    House_Sign_Score(kVe, 3, sVo, kPoor).Says("Склонность к уединенной, даже монашеской жизни."),  // 212
    House_Sign_Score(kVe, 9, sVo, kPoor).Says("Склонность к уединенной, даже монашеской жизни."),  // 213
    House_Sign_Score(kVe, 12, sVo, kPoor).Says("Склонность к уединенной, даже монашеской жизни."),  // 214
    Whole().Point(kVe).In_Sign(sRy).Says("Ве в Рыбах     Упрямый характер, ранний брак, возможна ссора с родными."),  // 215
    Whole().Point(kVe).In_Sign(sRy).At(kSa, 90).Says("Ве в Ры 90 Са  Возможен разлад в семье и даже развод."),  // 216
    Whole().Point(kVe).In_Sign(sRy).At(kSa, 180).Says("Ве в Ры 180 Ca Возможен разлад в семье и даже развод."),  // 217
    Whole().Point(kVe).In_Sign(sRy).At(kLu, 0).Says("Ве в Ры 0 Лу   Возможен разлад в семье и даже развод."),  // 218
    House_Score(kMe, 7, kPoor).Says("Неприятности в супружеской жизни."),  // 219
    House_Score(kMe, 7, kGood).Says("Хорошее матер. положение жены, но возможны неприятности в супр. жизни."),  // 220
    House_Score(kMe, 8, kPoor).Says("Неприятности в супружеской жизни, недостаток денег."),  // 221
    House_Score(kLu, 7, kPoor).Says("Неспокойная семейная жизнь, вмешательство матери."),  // 222
    House_Score(kLu, 8, kGood).Says("Перемена к лучшему в общественном положении."),  // 223
    House_Score(kLu, 8, kPoor).Says("Менее счастливая жизнь после брака."),  // 224
    House_Score(kLu, 12, kPoor).Says("Тайные враги среди женщин, возможна эмиграция."),  // 225
    Pair_Aspect(kRulerVII, kSa, kTense).Says("Возможно разрушение брака из-за охлаждения и отчуждения."),  // 226
    House_Sign_Score(kRulerVII, 7, sSt, kGood).Says("Может быть более одного брака."),  // 227
    House_Sign_Score(kRulerVII, 7, sBl, kGood).Says("Может быть более одного брака."),  // 228
    House_Sign_Score(kRulerVII, 7, sRy, kGood).Says("Может быть более одного брака."),  // 229
    House_Sign_Score(kRulerVII, 7, sSt, kPoor).Says("Может быть более одного брака."),  // 230
    House_Sign_Score(kRulerVII, 7, sBl, kPoor).Says("Может быть более одного брака."),  // 231
    House_Sign_Score(kRulerVII, 7, sRy, kPoor).Says("Может быть более одного брака."),  // 232
    Pair_Aspect(kRulerVII, kMe, kFavourable).Says("Жена умная, деятельная, хороший собеседник."),  // 233
    Pair_Aspect(kRulerVII, kMe, kTense).Says("Жена критичная, своевольная, лживая."),  // 234
    Pair_Aspect(kRulerVII, kVe, kFavourable).Says("Жена красивая, любящая, талантливая, изысканная."),  // 235
    Pair_Aspect(kRulerVII, kVe, kTense).Says("Жена расточительная, ленивая, склонная к флирту."),  // 236
    Pair_Aspect(kRulerVII, kMa, kFavourable).Says("Жена активная, энергичная, смелая."),  // 237
    Pair_Aspect(kRulerVII, kMa, kTense).Says("Жена непокорная, своевольная."),  // 238
    Pair_Aspect(kRulerVII, kYu, kFavourable).Says("Жена справедливая, добрая, честная, благородная, веселая."),  // 239
    Pair_Aspect(kRulerVII, kVe, kTense).Says("Жена гордая, сумасбродная, ханжа."),  // 240
    Pair_Aspect(kRulerVII, kSa, kFavourable).Says("Жена авторитетная, серьезная, постоянная, трудолюбивая."),  // 241
    Pair_Aspect(kRulerVII, kSa, kTense).Says("Жена замкнутая, меланхоличная, скупая, возможно - больная."),  // 242
    Pair_Aspect(kRulerVII, kUr, kFavourable).Says("Жена оригинальная, импульсивная, предприимчивая."),  // 243
    Pair_Aspect(kRulerVII, kUr, kTense).Says("Жена эксцентричная, странная, склонна к разводу."),  // 244
    Pair_Aspect(kRulerVII, kNe, kFavourable).Says("Жена чувствительная, религиозная, поэтичная, любит музыку."),  // 245
    Pair_Aspect(kRulerVII, kNe, kTense).Says("Жена рассеянная, несобранная, лживая, возможно, склонная к алкоголю или наркотикам."),  // 246
    Pair_Aspect(kRulerVII, kPl, kFavourable).Says("Жена популярная, известная."),  // 247
    Pair_Aspect(kRulerVII, kPl, kTense).Says("Жена деспот, диктатор, любит командовать."),  // 248
    Pair_Aspect(kRulerVII, kLu, kFavourable).Says("Жена заботливая, внимательная, любящая."),  // 249
    Pair_Aspect(kRulerVII, kLu, kTense).Says("Жена слабая, пассивная, завистливая, следует капризам своей матери."),  // 250
    Pair_Aspect(kSo, kMa, kTense).Says("Возможно несчастье с женой, болезнь, операция."),  // 251
    Pair_Aspect(kSo, kSa, kTense).Says("Возможно несчастье с женой, болезнь, операция."),  // 252
    Pair_Aspect(kSo, kUr, kTense).Says("Возможно несчастье с женой, болезнь, операция."),  // 253
    Pair_Aspect(kSo, kNe, kTense).Says("Возможен обман в браке или фиктивный брак."),  // 254
    Pair_Aspect(kLu, kUr, kTense).Says("Возможна связь с замужней женщиной."),  // 255
    Pair_Aspect(kVe, kUr, kTense).Says("Возможна связь с незамужней женщиной."),  // 256
    House_Score(kSa, 1, kPoor).Says("Возможна неверность в браке."),  // 257
    House_Score(kSa, 5, kPoor).Says("Возможна неверность в браке."),  // 258
    House_Score(kSa, 7, kPoor).Says("Возможна неверность в браке."),  // 259
    House_Score(kUr, 1, kPoor).Says("Возможна неверность в браке."),  // 260
    House_Score(kUr, 5, kPoor).Says("Возможна неверность в браке."),  // 261
    House_Score(kUr, 7, kPoor).Says("Возможна неверность в браке."),  // 262
    House_Score(kNe, 1, kPoor).Says("Возможна неверность в браке."),  // 263
    House_Score(kNe, 5, kPoor).Says("Возможна неверность в браке."),  // 264
    House_Score(kNe, 7, kPoor).Says("Возможна неверность в браке."),  // 265
    House_At(kSo, 7, kLu, 0).Says("Почет и уважение в обществе после вступления в брак."),  // 266
    House_Aspect(kSo, 7, kUr, kTense).Says("Возможна супружеская неверность."),  // 267
    House_Sign_Score(kLu, 7, sBl, kPoor).Says("Перемена места жительства в связи с браком."),  // 268
    House_Sign_Score(kLu, 7, sSt, kPoor).Says("Перемена места жительства в связи с браком."),  // 269
    House_Sign_Score(kLu, 7, sRy, kPoor).Says("Перемена места жительства в связи с браком."),  // 270
    House_Sign_Score(kLu, 7, sOv, kPoor).Says("Жена будет главой семьи. Враги среди женщин."),  // 271
    House_Sign_Score(kLu, 7, sLe, kPoor).Says("Жена будет главой семьи. Враги среди женщин."),  // 272
    House_Sign_Score(kLu, 7, sSt, kPoor).Says("Жена будет главой семьи. Враги среди женщин."),  // 273
    House_Score(kMe, 7, kPoor).Says("Брак по расчету, возможно, с дальним родственником. Супр. неверность."),  // 274
    House_Aspect(kVe, 7, kMa, kTense).Says("Возможен развод."),  // 275
    House_Aspect(kVe, 7, kSa, kTense).Says("Возможен развод."),  // 276
    House_Aspect(kVe, 7, kUr, kTense).Says("Возможен развод в связи с изменой жены."),  // 277
    House_Sign_Score(kYu, 7, sBl, kGood).Says("Более одного брака. Жена - старше, с видным положением."),  // 278
    House_Sign_Score(kYu, 7, sSt, kGood).Says("Более одного брака. Жена - старше, с видным положением."),  // 279
    House_Sign_Score(kYu, 7, sVo, kGood).Says("Более одного брака. Жена - старше, с видным положением."),  // 280
    House_Sign_Score(kYu, 7, sRy, kGood).Says("Более одного брака. Жена - старше, с видным положением."),  // 281
    House_Sign_Score(kYu, 7, sBl, kPoor).Says("Более одного брака. Жена - старше, с видным положением."),  // 282
    House_Sign_Score(kYu, 7, sSt, kPoor).Says("Более одного брака. Жена - старше, с видным положением."),  // 283
    House_Sign_Score(kYu, 7, sVo, kPoor).Says("Более одного брака. Жена - старше, с видным положением."),  // 284
    House_Sign_Score(kYu, 7, sRy, kPoor).Says("Более одного брака. Жена - старше, с видным положением."),  // 285
    House_Aspect(kYu, 7, kLu, kTense).Says("Брак (возможно, второй) со вдовой."),  // 286
    House_Aspect(kSa, 7, kSo, kFavourable).Says("Брак по расчету, возможно - со вдовой,"),  // 287
    House_Aspect(kSa, 7, kMa, kFavourable).Says("Брак по расчету, возможно - со вдовой,"),  // 288
    House_Aspect(kSa, 7, kVe, kFavourable).Says("Брак по расчету, возможно - со вдовой,"),  // 289
    House_Aspect(kSa, 7, kLu, kTense).Says("Бесплодный брак."),  // 290
    House_Aspect(kSa, 7, kVe, kTense).Says("Бесплодный брак."),  // 291
    House_Aspect(kSa, 7, kUr, kTense).Says("Возможен развод."),  // 292
    House_Score(kUr, 7, kPoor).Says("Возможно сожительство без регистрации брака."),  // 293
    House_Score(kUr, 7, kGood).Says("Супруга из другого города."),  // 294
    House_Aspect(kUr, 7, kYu, kFavourable).Says("Богатое приданое."),  // 295
    House_Aspect(kUr, 7, kLu, kTense).Says("Любовная интрижка с замужней женщиной."),  // 296
    House_Aspect(kUr, 7, kVe, kTense).Says("Любовная интрижка с незамужней женщиной."),  // 297
    House_Score(kPl, 7, kGood).Says("Брак с женщиной, известной в обществе."),  // 298
    House_Score(kPl, 7, kPoor).Says("Возможен материальный крах или банкротство супруги, судебный процесс."),  // 299
    House_Aspect(kYu, 8, kLu, kFavourable).Says("Финансовое положение улучшается после вступления в брак."),  // 300
    House_Aspect(kSa, 8, kYu, kFavourable).Says("Возможно богатое наследство от супруги."),  // 301
};

// The woman's list. Rule 285 (Saturn in VII favourable to Venus) is the
// woman's counterpart of the man's rule 289.
constexpr TMarriageRule kWomanRules[] = {
    Whole().Cusp_V_In(sOv).Says("Кусп V в Ов    Импульсивность в отрыве от чувств."),  // 1
    Whole().Cusp_V_In(sTe).Says("Кусп V в Те    Сильные чувства и переживания."),  // 2
    Whole().Cusp_V_In(sBl).Says("Кусп V в Бл    Двойственные любовные связи, преобладание не чувств, а ума."),  // 3
    Whole().Cusp_V_In(sRa).Says("Кусп V в Ра    Впечатлительность, восприимчивость к чувствам партнера."),  // 4
    Whole().Cusp_V_In(sLe).Says("Кусп V в Ле    Сильные страсти, пылкие чувства, много любовных связей."),  // 5
    Whole().Cusp_V_In(sDe).Says("Кусп V в Де    Kритичность и разборчивость в связях."),  // 6
    Whole().Cusp_V_In(sVe).Says("Кусп V в Ве    Утонченность и целомудренность чувств."),  // 7
    Whole().Cusp_V_In(sSk).Says("Кусп V в Ск    Тайное влечение к противоположному полу, самоконтроль в сексе."),  // 8
    Whole().Cusp_V_In(sSt).Says("Кусп V в Ст    Двойственные ощущения, желание управлять своими чувствами."),  // 9
    Whole().Cusp_V_In(sKo).Says("Кусп V в Ко    Тщеславие, склонность поглощать чувства других."),  // 10
    Whole().Cusp_V_In(sVo).Says("Кусп V в Во    Идеализм в любви, постоянство и преданность в привязанностях."),  // 11
    Whole().Cusp_V_In(sRy).Says("Кусп V в Ры    Пластичность и восприимчивость в любви."),  // 12
    House_Score(kPl, 5, kGood).Says("Склонность к психологическому порабощению предмета своей страсти."),  // 13
    House_Score(kPl, 5, kPoor).Says("Склонность к насилию в сексе, или сама может стать жертвой насилия."),  // 14
    House_Score(kNe, 5, kGood).Says("Связи с мужчинами плодотворно сказываются на развитии женщины."),  // 15
    House_Aspect(kNe, 5, kUr, kFavourable).Says("Возможна платоническая любовь."),  // 16
    House_Aspect(kNe, 5, kPl, kFavourable).Says("Возможна платоническая любовь."),  // 17
    House_Score(kNe, 5, kPoor).Says("Неприятности и обман со стороны любимых, возможны аномалии в вопросах секса."),  // 18
    House_Score(kUr, 5, kGood).Says("Романтическая, свободная любовь, независимость в отношениях."),  // 19
    House_Score(kUr, 5, kPoor).Says("Независимость в отношениях, беспорядочные любовные связи."),  // 20
    House_Score(kSa, 5, kGood).Says("Препятствия, отсрочки, разочарования в любовных делах."),  // 21
    House_Score(kSa, 5, kGood).Says("Возможна любовь к старшим, вдовцам, разведенным, с серьзным характером."),  // 22
    House_Score(kSa, 5, kPoor).Says("Возможно горе от любви и даже потеря любимого."),  // 23
    House_Aspect(kSa, 5, kMa, kTense).Says("Отсутствие настоящих чувств, возможны неестественные склонности."),  // 24
    House_Aspect(kSa, 5, kVe, kTense).Says("Отсутствие настоящих чувств, возможны неестественные склонности."),  // 25
    House_Score(kYu, 5, kGood).Says("Разумная, законная привязанность, контроль разума над чувствами."),  // 26
    House_Score(kYu, 5, kGood).Says("Любовь к авторитетному или религиозному мужчине. Счастье и процветание."),  // 27
    House_Score(kYu, 5, kGood).Says("Вероятна любовная связь с богатым, влиятельным вдовцом."),  // 28
    House_Score(kMa, 5, kGood).Says("Активная романтическая жизнь вне семьи."),  // 29
    House_Score(kMa, 5, kPoor).Says("Активная романтическая жизнь вне семьи, что ведет к разногласиям и ссорам."),  // 30
    House_Aspect(kMa, 5, kYu, kTense).Says("Склонность к растрате жизненных сил в чрезмерной сексуальности."),  // 31
    House_Aspect(kMa, 5, kVe, kTense).Says("Вероятно разорение или гибель из-за мужчин."),  // 32
    House_Aspect(kMa, 5, kUr, kTense).Says("Чрезмерная экстравагантность в сексе, неразумные увлечения."),  // 33
    House_Score(kSo, 5, kGood).Says("Успех в любви, постоянство привязанностей."),  // 34
    House_Score(kSo, 5, kPoor).Says("Трудности в любви из-за гордости и ревности."),  // 35
    House_Aspect(kSo, 5, kMa, kTense).Says("Гордость и ревность в любовных отношениях могут довести до крайностей."),  // 36
    House_Aspect(kSo, 5, kUr, kTense).Says("Гордость и ревность в любовных отношениях могут довести до крайностей."),  // 37
    House_Score(kVe, 5, kGood).Says("Успешные любовные связи, радость жизни, счастье в семье."),  // 38
    House_Aspect(kVe, 5, kSa, kTense).Says("Разочарование и горе в любви."),  // 39
    House_Aspect(kVe, 5, kMa, kTense).Says("Экстравагантные развлечения или безответная любовь."),  // 40
    House_Aspect(kVe, 5, kMe, kTense).Says("Беспокойство в связи с любовными делами."),  // 41
    House_Aspect(kVe, 5, kUr, kTense).Says("Скандалы, плохая репутация из-за любовных связей. Опасность развода."),  // 42
    House_Aspect(kVe, 5, kUr, kTense).Says("Возможно разрушение помолвки, нарушение обещаний."),  // 43
    House_Aspect(kVe, 5, kUr, kTense).Says("Любимому человеку грозят неприятности."),  // 44
    House_Aspect(kVe, 5, kMa, kTense).Says("Скандалы, плохая репутация из-за любовных связей. Опасность развода."),  // 45
    House_Aspect(kVe, 5, kMa, kTense).Says("Возможно разрушение помолвки, нарушение обещаний."),  // 46
    House_Aspect(kVe, 5, kMa, kTense).Says("Любимому человеку грозят неприятности."),  // 47
    House_Score(kLu, 5, kGood).Says("Любовь к удовольствиям и развлечениям. Переменчивые и непостоянные связи."),  // 48
    House_Score(kLu, 5, kPoor).Says("Любовные связи поверхностны и подвержены пересудам. Помолвка может изменить жизнь."),  // 49
    Pair_Aspect(kSo, kMe, kFavourable).Says("Умный, понятливый, активный муж."),  // 50
    Pair_Aspect(kSo, kVe, kFavourable).Says("Красивый, любящий, утонченный и изысканный муж."),  // 51
    Pair_Aspect(kSo, kLu, kFavourable).Says("Благородный, честный,великодушный, сочувствующый муж."),  // 52
    Pair_Aspect(kSo, kMa, kFavourable).Says("Энергичный, активный, работящий, храбрый муж."),  // 53
    Pair_Aspect(kSo, kYu, kFavourable).Says("Справедливый, добрый, милосердный, веселый муж."),  // 54
    Pair_Aspect(kSo, kSa, kFavourable).Says("Серьезный, старательный, верный, бережливый муж."),  // 55
    Pair_Aspect(kSo, kUr, kFavourable).Says("Импульсивный, независимый, оригинальный и прогрессивный муж."),  // 56
    Pair_Aspect(kSo, kNe, kFavourable).Says("Чувствительный, медиумичный муж, любит музыку, таинственное."),  // 57
    Pair_Aspect(kSo, kPl, kFavourable).Says("Властный, можеть иметь парапсихологические способности."),  // 58
    Pair_Aspect(kSo, kMe, kTense).Says("Критичный и постоянно недовольный муж."),  // 59
    Pair_Aspect(kSo, kVe, kTense).Says("Экстравагантный, страстный, неверный муж."),  // 60
    Pair_Aspect(kSo, kMa, kTense).Says("Упрямый, вспыльчивый, грубый, своевольный, задиристый муж."),  // 61
    Pair_Aspect(kSo, kYu, kTense).Says("Гордый, высокомерный муж."),  // 62
    Pair_Aspect(kSo, kSa, kTense).Says("Угрюмый, грубый, несчастливый, болезненный, скупой, корыстный муж."),  // 63
    Pair_Aspect(kSo, kUr, kTense).Says("Женщина легко может сбиться с пути, но и ее муж может гулять."),  // 64
    Pair_Aspect(kSo, kNe, kTense).Says("Муж рассеянный, склонный к выпивке или наркотикам, обманщик."),  // 65
    Pair_Aspect(kSo, kPl, kTense).Says("Муж мрачный, давящий, склонный к занятиям магией."),  // 66
    House_Score(kUr, 1, kPoor).Says("Верность супружескому долгу может быть под вопросом."),  // 67
    House_Score(kUr, 5, kPoor).Says("Верность супружескому долгу может быть под вопросом."),  // 68
    House_Score(kNe, 1, kPoor).Says("Верность супружескому долгу может быть под вопросом."),  // 69
    House_Score(kNe, 5, kPoor).Says("Верность супружескому долгу может быть под вопросом."),  // 70
    House_Score(kNe, 7, kPoor).Says("Верность супружескому долгу может быть под вопросом."),  // 71
    House_Score(kPl, 1, kPoor).Says("Верность супружескому долгу может быть под вопросом."),  // 72
    House_Score(kPl, 5, kPoor).Says("Верность супружескому долгу может быть под вопросом."),  // 73
    House_Score(kPl, 7, kPoor).Says("Верность супружескому долгу может быть под вопросом."),  // 74
    House_Score(kVe, 7, kGood).Says("Счастливая супружеская жизнь, комфорт и прибыль от брака."),  // 75
    House_Score(kYu, 7, kGood).Says("Счастливая супружеская жизнь, комфорт и прибыль от брака."),  // 76
    Pair_Aspect(kSo, kUr, kTense).Says("С мужем может произойти несчастный случай, болезнь или операция."),  // 77
    Pair_Aspect(kSo, kSa, kTense).Says("С мужем может произойти несчастный случай, болезнь или операция."),  // 78
    Pair_Aspect(kSo, kMa, kTense).Says("С мужем может произойти несчастный случай, болезнь или операция."),  // 79
    Pair_Aspect(kVe, kNe, kTense).Says("Возможен обман в браке."),  // 80
    Pair_Aspect(kVe, kUr, kTense).Says("Недоверие, скандалы, возможен развод с дележом имущества."),  // 81
    Pair_Aspect(kSa, kVe, kTense).Says("Отсрочки и задержки в браке или разочарование в браке."),  // 82
    Pair_Aspect(kMa, kVe, kTense).Says("Подозрения и раздражительность в браке."),  // 83
    House_Score(kPl, 7, kGood).Says("Стремление переделать мужа, подавить его волю, доминировать над ним."),  // 84
    House_Score(kNe, 7, kGood).Says("Необычный муж, союз платонический и духовный или нечто противоположное."),  // 85
    House_Score(kNe, 7, kPoor).Says("Вероятен брак с калекой,пьяницей, наркоманом, психически ненормальным."),  // 86
    House_Score(kUr, 7, kGood).Says("Поспешный, ранний брак, оригинальный супруг, склонность к измене."),  // 87
    House_Score(kUr, 7, kPoor).Says("Супружеская неверность с обеих сторон, развод, возможно разорение."),  // 88
    House_Score(kSa, 7, kGood).Says("Брак со старшим по возрасту или вдовцом, может и не быть брака."),  // 89
    House_Score(kSa, 7, kGood).Says("Муж может не удовлетворять запросов жены, но будет надежным, верным другом."),  // 90
    House_Score(kSa, 7, kPoor).Says("В семейной жизни печали, горе, супруг холодный, сухой, неудачливый."),  // 91
    House_Score(kSa, 7, kPoor).Says("Возможна отсрочка и задержка брака."),  // 92
    House_Aspect(kSa, 7, kLu, kTense).Says("В семейной жизни нет счастья."),  // 93
    House_Score(kSa, 7, kGood).Says("Супруг низкого происхождения."),  // 94
    House_Score(kSa, 7, kPoor).Says("Супруг низкого происхождения."),  // 95
    House_Score(kYu, 7, kGood).Says("Cупруг верен в браке, счастье, успех и прибыль от брака."),  // 96
    House_Score(kYu, 7, kGood).Says("Супруг может быть старше, набожный или состоявший ранее в браке."),  // 97
    House_At(kYu, 7, kMa, 90).Says("Возможны суды и тяжбы по семейным делам."),  // 98
    House_At(kYu, 7, kMa, 180).Says("Возможны суды и тяжбы по семейным делам."),  // 99
    House_At(kYu, 7, kUr, 90).Says("Возможны суды и тяжбы по семейным делам."),  // 100
    House_At(kYu, 7, kUr, 180).Says("Возможны суды и тяжбы по семейным делам."),  // 101
    House_Score(kSo, 7, kPoor).Says("Возможна задержка брака или его не будет."),  // 102
    House_Score(kLu, 7, kPoor).Says("Возможна задержка брака или его не будет."),  // 103
    House_Score(kMa, 7, kPoor).Says("Ссоры и неудачи в семейной жизни."),  // 104
    House_Score(kMa, 7, kPoor).Says("Энергичный и даже агрессивный муж, есть опасность его насильственной смерти."),  // 105
    House_Score(kMa, 7, kGood).Says("Возможны ссоры из-за несдержанности мужа."),  // 106
    House_Score(kVe, 7, kGood).Says("Счастливый брак, привлекательный и удачливый муж."),  // 107
    House_Score(kVe, 7, kGood).Says("После брака приходит успех в обществе и везение в деньгах."),  // 108
    House_Score(kVe, 7, kPoor).Says("Возможна задержка брака или он может не состояться, но появится."),  // 109
    House_Score(kVe, 7, kPoor).Says("другой мужчина,, который благоприятно изменит жизнь."),  // 110
    House_Score(kMe, 7, kGood).Says("Находчивый, подвижный, но не всегда надежный муж."),  // 111
    House_Score(kMe, 7, kGood).Says("Возможна свадьба после переписки, путешествия или совместной учебы."),  // 112
    House_Score(kMe, 7, kGood).Says("Муж моложе и может быть дальним родственником."),  // 113
    House_Score(kMe, 7, kPoor).Says("Возможны пререкания из-за мелочей, непонимания, что может привести к разводу."),  // 114
    House_Score(kLu, 7, kGood).Says("Непостоянный, ненадежный муж. Обычно ранний брак."),  // 115
    House_Score(kLu, 7, kGood).Says("Женщина сама может завести роман."),  // 116
    House_Score(kLu, 7, kPoor).Says("Возможна семейная трагедия или ранняя смерть мужа."),  // 117
    Pair_Aspect(kSa, kVe, kTense).Says("Препятствия в ухаживании и любви, брак задерживается."),  // 118
    House_At(kSo, 7, kYu, 0).Says("Возможен повторный брак."),  // 119
    House_At(kSo, 7, kSa, 120).Says("Возможен повторный брак."),  // 120
    House_Sign_Score(kSo, 7, sBl, kGood).Says("Возможен повторный брак"),  // 121
    House_Sign_Score(kSo, 7, sDe, kGood).Says("Возможен повторный брак."),  // 122
    House_Sign_Score(kSo, 7, sSt, kGood).Says("Возможен повторный брак."),  // 123
    House_Sign_Score(kSo, 7, sRy, kGood).Says("Возможен повторный брак."),  // 124
    House_Sign_Score(kSo, 7, sBl, kPoor).Says("Возможен повторный брак."),  // 125
    House_Sign_Score(kSo, 7, sDe, kPoor).Says("Возможен повторный брак."),  // 126
    House_Sign_Score(kSo, 7, sSt, kPoor).Says("Возможен повторный брак."),  // 127
    House_Sign_Score(kSo, 7, sRy, kPoor).Says("Возможен повторный брак."),  // 128
    House_Sign_Score(kVe, 7, sBl, kGood).Says("Возможен повторный брак."),  // 129
    House_Sign_Score(kVe, 7, sDe, kGood).Says("Возможен повторный брак."),  // 130
    House_Sign_Score(kVe, 7, sSt, kGood).Says("Возможен повторный брак."),  // 131
    House_Sign_Score(kVe, 7, sRy, kGood).Says("Возможен повторный брак."),  // 132
    House_Sign_Score(kVe, 7, sBl, kPoor).Says("Возможен повторный брак."),  // 133
    House_Sign_Score(kVe, 7, sDe, kPoor).Says("Возможен повторный брак."),  // 134
    House_Sign_Score(kVe, 7, sSt, kPoor).Says("Возможен повторный брак."),  // 135
    House_Sign_Score(kVe, 7, sRy, kPoor).Says("Возможен повторный брак."),  // 136
    Whole().Point(kLu).In_Signs({sBl, sSt, sRy}).Says("Лу в 3,9,12    Возможен повторный брак"),  // 137
    Whole().Point(kSo).In_Houses(1, 3).Says("Cо в I..III    Женщина выходит замуж рано или за мужчину моложе себя."),  // 138
    Whole().Point(kSo).In_Houses(7, 9).Says("Cо в VII..IX   Женщина выходит замуж рано или за мужчину моложе себя."),  // 139
    Whole().Point(kSo).In_Houses(10, 12).Says("Со в X..XII    Женщина выходит замуж поздно или за мужчину старше себя."),  // 140
    Whole().Point(kSo).In_Houses(4, 6).Says("Со в IV..VI    Женщина выходит замуж поздно или за мужчину старше себя."),  // 141
    Whole().Ruler_VII(kPl).Says("Пл альм.VII    Давящие отношения в супружестве."),  // 142
    Whole().Ruler_VII(kNe).Says("Не альм.VII     Странные отношения, тайны, возм. извращения или платоническая любовь."),  // 143
    Whole().Ruler_VII(kNe).Says("                Брак может расстроится в последний момент."),  // 144
    Whole().Ruler_VII(kUr).Says("Ур альм.VII    Возможны неприятности из-за незнакомки или соперницы."),  // 145
    Whole().Ruler_VII(kSa).Says("Са альм.VII    Очень неблагоприятно для брака, нет радости, возможна ранняя потеря супруга."),  // 146
    Whole().Ruler_VII(kYu).Says("Юп альм.VII    Удачный брак, выгоды через брак."),  // 147
    Whole().Ruler_VII(kMa).Says("Ма альм.VII    Ссоры и даже драки супругов, возможна насильственная смерть супруга."),  // 148
    Whole().Ruler_VII(kVe).Says("Ве aльм.VII    Очень благоприятно для супружества, красивый муж."),  // 149
    Whole().Ruler_VII(kMe).Says("Ме альм.VII    Умный муж, склонный к неверности, но ловко скрывающий это."),  // 150
    Whole().Ruler_VII(kMe).Says("               Муж может быть болтлив."),  // 151
    Whole().Ruler_VII(kLu).Says("Лу альм.VII    Муж ненадежный, постоянно где-то болтается, может быть, бабник."),  // 152
    Whole().Ruler_VII(kSo).Says("Со альм.VII    Благородный и гордый муж, требующий уважения."),  // 153
    Pair_Aspect(kRulerI, kRulerVII, kFavourable).Says("Успешный брак."),  // 154
    Whole().Point(kVe).At(kMa, 180).Says("Ве 180 Ма      Муж может быть моложе жены."),  // 155
    Whole().Point(kVe).At(kSa, 0).Says("Ве 0 Ма        Муж может быть заметно старше жены."),  // 156
    Pair_Aspect(kVe, kSa, kFavourable).Says("Постоянство и полнота любви в браке."),  // 157
    House_At(kVe, 7, kSa, 0).Says("Препятствия для вступления в брак, иногда - одинокая жизнь."),  // 158
    House_At(kVe, 7, kYu, 0).Says("Счастье в семейной жизни."),  // 159
    House_At(kVe, 7, kMa, 0).Says("У женщины возможно отсутствие принципов."),  // 160
    House_At(kSo, 7, kLu, 0).Says("Замедление вступления в брак из-за гордости."),  // 161
    House_At(kVe, 7, kLu, 0).Says("Возможен разрыв накануне свадьбы."),  // 162
    House_At(kVe, 7, kMa, 180).Says("Любовь приносит женщине несчастье."),  // 163
    House_Sign_Score(kSo, 7, sOv, kGood).Says("Счастливый брак."),  // 164
    House_Sign_Score(kSo, 7, sLe, kGood).Says("Счастливый брак."),  // 165
    Pair_At(kSo, kMa, 0).Says("Несчастливый брак."),  // 166
    Pair_At(kSo, kMa, 90).Says("Несчастливый брак."),  // 167
    Pair_At(kSo, kMa, 180).Says("Несчастливый брак."),  // 168
    House_Score(kSo, 7, kPoor).Says("Муж будет иметь плохой характер, возможны ссоры в семье."),  // 169
    House_At(kSo, 8, kMa, 90).Says("Плохое предзнаменование для мужа, раздоры из-за наследства."),  // 170
    House_At(kSo, 8, kMa, 180).Says("Плохое предзнаменование для мужа, раздоры из-за наследства."),  // 171
    House_At(kSa, 8, kMa, 90).Says("Плохое предзнаменование для мужа, раздоры из-за наследства."),  // 172
    House_At(kSa, 8, kMa, 180).Says("Плохое предзнаменование для мужа, раздоры из-за наследства."),  // 173
    House_At(kSo, 7, kYu, 90).Says("Несчастливая семейная жизнь."),  // 174
    House_At(kSo, 7, kYu, 180).Says("Несчастливая семейная жизнь."),  // 175
    House_At(kYu, 7, kSo, 90).Says("Несчастливая семейная жизнь."),  // 176
    House_At(kYu, 7, kSo, 180).Says("Несчастливая семейная жизнь."),  // 177
    Pair_At(kSo, kLu, 180).Says("Много неприятностей в семейной жизни, лишения и борьба"),  // 178
    Whole().Point(kSa).In_House(8).Says("Са в VIII      Муж беден, много материальных неприятностей."),  // 179
    Whole().Point(kSa).In_House(8).Says("               Муж может быть болезненный, со слабым здоровьем."),  // 180
    House_At(kVe, 7, kSa, 90).Says("Несчастная любовь и супружество, несчастье через женщин."),  // 181
    House_At(kSa, 7, kVe, 90).Says("Несчастная любовь и супружество, несчастье через женщин."),  // 182
    House_Sign_Score(kYu, 7, sBl, kGood).Says("Возможен повторный брак."),  // 183
    House_Sign_Score(kYu, 7, sDe, kGood).Says("Возможен повторный брак."),  // 184
    House_Sign_Score(kYu, 7, sSt, kGood).Says("Возможен повторный брак."),  // 185
    House_Sign_Score(kYu, 7, sRy, kGood).Says("Возможен повторный брак."),  // 186
    Whole().Point(kMa).In_House(7).Says("Ма в VII       В семейной жизни нет счастья. Возможна внезапная смерть мужа."),  // 187
    Whole().Point(kMa).In_House(11).Says("Ма в XI        Расточительный и неуживчивый муж."),  // 188
    Whole().Point(kVe).In_House(2).Says("Ве в II        Хорошее материальное положение, но брак не счастливый."),  // 189
    Whole().Point(kVe).In_House(3).Says("Ве в III       Неблагоприятно для брака."),  // 190
    Whole().Point(kVe).In_House(7).Says("Ве в VII       Счастливый брак и долгая жизнь."),  // 191
    Whole().Point(kVe).In_House(9).Says("Ве в IX        Брак за границей или с иностранцем."),  // 192
    Whole().Point(kVe).In_House(5).Says("Ве в V         Брак по любви."),  // 193
    House_Sign_Score(kVe, 11, sOv, kGood).Says("Возможен повторный брак."),  // 194
    House_Sign_Score(kVe, 11, sRa, kGood).Says("Возможен повторный брак."),  // 195
    House_Sign_Score(kVe, 11, sSk, kGood).Says("Возможен повторный брак."),  // 196
    House_Sign_Score(kVe, 11, sSt, kGood).Says("Возможен повторный брак."),  // 197
    House_Sign_Score(kVe, 11, sRy, kGood).Says("Возможен повторный брак."),  // 198
    Whole().Point(kVe).In_House(11).Says("Ве в XI        Счастливый брак, хорошее материальное положение, первый ребенок-девочка."),  // 199
    Whole().Point(kVe).In_Sign(sOv).Says("Ве в Ов        Ранний брак, возможно несчастье через женщину."),  // 200
    Whole().Point(kVe).In_Sign(sBl).Says("Ве в Бл        Возможно рождение близнецов."),  // 201
    Whole().Point(kVe).In_Sign(sDe).Says("Ве в Де        Препятствия к браку."),  // 202
    Whole().Point(kVe).In_Sign(sVo).At(kMa, 90).Says("Ве XI 90 Ма    Препятствия к браку."),  // 203
    Whole().Point(kVe).In_Sign(sVo).At(kMa, 180).Says("Ве XI 180 Ма   Препятствия к браку."),  // 204
    Whole().Point(kVe).In_Sign(sVo).At(kSa, 90).Says("Ве XI 90 Ма    Препятствия к браку."),  // 205
    Whole().Point(kVe).In_Sign(sVo).At(kSa, 180).Says("Ве XI 180 Ма   Препятствия к браку."),  // 206
    Whole().Point(kVe).In_Sign(sKo).Says("Ве в Ко        Препятствия к браку, возможно бесплодие."),  // 207
    Whole().Point(kVe).In_Sign(sVo).Says("Ве в Во        Поздний брак, опасные роды, слабая воля, отсутствие инициативы."),  // 208
    House_Sign_Score(kVe, 3, sVo, kPoor).Says("Склонность к уединенной, даже монашеской жизни."),  // 209
    House_Sign_Score(kVe, 9, sVo, kPoor).Says("Склонность к уединенной, даже монашеской жизни."),  // 210
    House_Sign_Score(kVe, 12, sVo, kPoor).Says("Склонность к уединенной, даже монашеской жизни."),  // 211
    Whole().Point(kVe).In_Sign(sRy).Says("Ве в Ры        Упрямый характер, ранний брак, возможна ссора с родными."),  // 212
    Whole().Point(kVe).In_Sign(sRy).At(kSa, 90).Says("Ве в Ры 90 Са  Возможен разлад в семье и даже развод."),  // 213
    Whole().Point(kVe).In_Sign(sRy).At(kSa, 180).Says("Ве в Ры 180 Ca Возможен разлад в семье и даже развод."),  // 214
    Whole().Point(kVe).In_Sign(sRy).At(kLu, 0).Says("Ве в Ры 0 Лу   Bозможен разлад в семье и даже развод."),  // 215
    House_Score(kMe, 7, kPoor).Says("Неприятности в супружеской жизни."),  // 216
    House_Score(kMe, 7, kGood).Says("Хорошее материальное положение мужа, но возможны неприятности в супр. жизни."),  // 217
    House_Score(kMe, 8, kPoor).Says("Неприятности в супружеской жизни, муж может не давать денег."),  // 218
    House_Score(kLu, 7, kPoor).Says("Неспокойная семейная жизнь, вмешательство матери."),  // 219
    House_Score(kLu, 8, kGood).Says("Перемена к лучшему в общественном положении."),  // 220
    House_Score(kLu, 8, kPoor).Says("Менее счастливая жизнь после брака."),  // 221
    House_Score(kLu, 12, kPoor).Says("Тайные враги среди женщин, возможна эмиграция."),  // 222
    Pair_Aspect(kRulerVII, kSa, kTense).Says("Возможно разрушение брака из-за охлаждения и отчуждения."),  // 223
    House_Sign_Score(kRulerVII, 7, sSt, kGood).Says("Может быть более одного брака."),  // 224
    House_Sign_Score(kRulerVII, 7, sBl, kGood).Says("Может быть более одного брака."),  // 225
    House_Sign_Score(kRulerVII, 7, sRy, kGood).Says("Может быть более одного брака."),  // 226
    House_Sign_Score(kRulerVII, 7, sSt, kPoor).Says("Может быть более одного брака."),  // 227
    House_Sign_Score(kRulerVII, 7, sBl, kPoor).Says("Может быть более одного брака."),  // 228
    House_Sign_Score(kRulerVII, 7, sRy, kPoor).Says("Может быть более одного брака."),  // 229
    Pair_Aspect(kRulerVII, kMe, kFavourable).Says("Муж умный, деятельный, хороший собеседник."),  // 230
    Pair_Aspect(kRulerVII, kMe, kTense).Says("Муж критичный, своевольный, лживый."),  // 231
    Pair_Aspect(kRulerVII, kVe, kFavourable).Says("Муж красивый, любящий, талантливый, изысканный."),  // 232
    Pair_Aspect(kRulerVII, kVe, kTense).Says("Муж расточительный, ленивый, склонный к флирту."),  // 233
    Pair_Aspect(kRulerVII, kMa, kFavourable).Says("Муж активный, энергичный, смелый."),  // 234
    Pair_Aspect(kRulerVII, kMa, kTense).Says("Муж непокорный, злой, бесстыдный."),  // 235
    Pair_Aspect(kRulerVII, kYu, kFavourable).Says("Муж справедливый, добрый, честный, благородный, веселый."),  // 236
    Pair_Aspect(kRulerVII, kSa, kFavourable).Says("Муж авторитетный, серьезный, постоянный, трудолюбивый."),  // 237
    Pair_Aspect(kRulerVII, kSa, kTense).Says("Муж замкнутый, меланхоличный, скупой, возможно - больной."),  // 238
    Pair_Aspect(kRulerVII, kUr, kFavourable).Says("Муж оригинальный, импульсивный, предприимчивый."),  // 239
    Pair_Aspect(kRulerVII, kUr, kTense).Says("Муж эксцентричный, странный, склонен к разводу."),  // 240
    Pair_Aspect(kRulerVII, kNe, kFavourable).Says("Муж чувствительный, религиозный, поэтичный, любит музыку."),  // 241
    Pair_Aspect(kRulerVII, kNe, kTense).Says("Муж рассеянный, лживый, возможно, склонный к алкоголю или наркотикам."),  // 242
    Pair_Aspect(kRulerVII, kPl, kFavourable).Says("Муж популярный, известный."),  // 243
    Pair_Aspect(kRulerVII, kPl, kTense).Says("Муж деспот, диктатор, любит командовать."),  // 244
    Pair_Aspect(kRulerVII, kLu, kFavourable).Says("Муж заботливый, внимательный, любящий."),  // 245
    Pair_Aspect(kRulerVII, kLu, kTense).Says("Муж слабый, пассивный, завистливый, следует капризам своей матери."),  // 246
    Pair_Aspect(kSo, kNe, kTense).Says("Возможен обман в браке или фиктивный брак."),  // 247
    House_Score(kSa, 1, kPoor).Says("Возможна неверность в браке."),  // 248
    House_Score(kSa, 5, kPoor).Says("Возможна неверность в браке."),  // 249
    House_Score(kSa, 7, kPoor).Says("Возможна неверность в браке."),  // 250
    House_Score(kUr, 1, kPoor).Says("Возможна неверность в браке."),  // 251
    House_Score(kUr, 5, kPoor).Says("Возможна неверность в браке."),  // 252
    House_Score(kUr, 7, kPoor).Says("Возможна неверность в браке."),  // 253
    House_Score(kNe, 1, kPoor).Says("Возможна неверность в браке."),  // 254
    House_Score(kNe, 5, kPoor).Says("Возможна неверность в браке."),  // 255
    House_Score(kNe, 7, kPoor).Says("Возможна неверность в браке."),  // 256
    House_At(kSo, 7, kLu, 0).Says("Почет и уважение в обществе после вступления в брак."),  // 257
    House_Aspect(kSo, 7, kUr, kTense).Says("Возможна супружеская неверность."),  // 258
    House_Sign_Score(kLu, 7, sBl, kPoor).Says("Перемена места жительства в связи с браком."),  // 259
    House_Sign_Score(kLu, 7, sSt, kPoor).Says("Перемена места жительства в связи с браком."),  // 260
    House_Sign_Score(kLu, 7, sRy, kPoor).Says("Перемена места жительства в связи с браком."),  // 261
    House_Sign_Score(kLu, 7, sBl, kPoor).Says("Муж может быть склонен к изменам."),  // 262
    House_Sign_Score(kLu, 7, sVe, kPoor).Says("Муж может быть склонен к изменам."),  // 263
    House_Sign_Score(kLu, 7, sVo, kPoor).Says("Муж может быть склонен к изменам."),  // 264
    House_Score(kMe, 7, kPoor).Says("Брак по расчету, возможно, с дальним родственником. Супружеская неверность."),  // 265
    House_Sign_Score(kVe, 7, sVo, kPoor).Says("Возможен поздний брак."),  // 266
    House_Sign_Score(kVe, 7, sVo, kGood).Says("Возможен поздний брак."),  // 267
    House_Sign_Score(kVe, 7, sDe, kPoor).Says("Возможен поздний брак или безбрачие."),  // 268
    House_Sign_Score(kVe, 7, sDe, kGood).Says("Возможен поздний брак или безбрачие."),  // 269
    House_Aspect(kVe, 7, kMa, kTense).Says("Возможен развод."),  // 270
    House_Aspect(kVe, 7, kSa, kTense).Says("Возможен развод."),  // 271
    House_Aspect(kVe, 7, kUr, kTense).Says("Возможен развод в связи с изменой мужа."),  // 272
    House_Score(kMa, 7, kPoor).Says("Возможно вдовство в первом или втором, третьем браке."),  // 273
    House_Sign_Score(kYu, 7, sBl, kGood).Says("Более одного брака. Муж - старше, с видным положением."),  // 274
    House_Sign_Score(kYu, 7, sSt, kGood).Says("Более одного брака. Муж - старше, с видным положением."),  // 275
    House_Sign_Score(kYu, 7, sVo, kGood).Says("Более одного брака. Муж - старше, с видным положением."),  // 276
    House_Sign_Score(kYu, 7, sRy, kGood).Says("Более одного брака. Муж - старше, с видным положением."),  // 277
    House_Sign_Score(kYu, 7, sBl, kPoor).Says("Более одного брака. Муж - старше, с видным положением."),  // 278
    House_Sign_Score(kYu, 7, sSt, kPoor).Says("Более одного брака. Муж - старше, с видным положением."),  // 279
    House_Sign_Score(kYu, 7, sVo, kPoor).Says("Более одного брака. Муж - старше, с видным положением."),  // 280
    House_Sign_Score(kYu, 7, sRy, kPoor).Says("Более одного брака. Муж - старше, с видным положением."),  // 281
    House_Aspect(kYu, 7, kLu, kTense).Says("Брак (возможно, второй) со вдовцом."),  // 282
    House_Aspect(kSa, 7, kSo, kFavourable).Says("Брак по расчету, возможно - со вдовцом,"),  // 283
    House_Aspect(kSa, 7, kMa, kFavourable).Says("Брак по расчету, возможно - со вдовцом,"),  // 284
    // The further rule after Са in VII, Ма favourable takes Venus, as the
    // man's does, so it repeats the condition of no other rule.
    House_Aspect(kSa, 7, kVe, kFavourable).Says("Брак по расчету, возможно - со вдовцом,"),  // 285
    House_Aspect(kSa, 7, kLu, kTense).Says("Бесплодный брак."),  // 286
    House_Aspect(kSa, 7, kVe, kTense).Says("Бесплодный брак."),  // 287
    House_Aspect(kSa, 7, kUr, kTense).Says("Возможен развод."),  // 288
    House_Score(kUr, 7, kPoor).Says("Возможно сожительство без регистрации брака."),  // 289
    House_Score(kUr, 7, kGood).Says("Супруг из другого города."),  // 290
    House_Aspect(kUr, 7, kYu, kFavourable).Says("Богатый муж."),  // 291
    House_Aspect(kUr, 7, kLu, kTense).Says("Любовная интрижка с женатым мужчиной."),  // 292
    House_Aspect(kUr, 7, kVe, kTense).Says("Любовная интрижка с неженатым мужчиной."),  // 293
    House_Score(kPl, 7, kGood).Says("Брак с человеком известным."),  // 294
    House_Score(kPl, 7, kPoor).Says("Возможен материальный крах или банкротство мужа, судебный процесс."),  // 295
    House_Score(kSo, 8, kGood).Says("Щедрый супруг."),  // 296
    House_Aspect(kSo, 8, kMa, kTense).Says("Опасность от несдержанности мужа."),  // 297
    House_Aspect(kYu, 8, kLu, kFavourable).Says("Финансовое положение улучшается после вступления в брак."),  // 298
    House_Aspect(kSa, 8, kYu, kFavourable).Says("Возможно богатое наследство от супруга."),  // 299
};


// Index 0 is the empty label for "no point", so a rule without a second point adds nothing.
// Indexes 1..10 match the point numbers that Resolve keeps.
constexpr std::array<std::string_view, 11> kPointLabels = {"",   "Со", "Лу", "Ме", "Ве", "Ма",
                                                           "Юп", "Са", "Ур", "Не", "Пл"};
// Index 0 is empty so that a rule with no house bit, for which First_Bit returns 0, prints no
// house.
constexpr std::array<std::string_view, 13> kHouseLabels = {
    "", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};
// Indexes 1..12 match the sign constants sOv..sRy. Index 0 serves rules without a sign condition.
constexpr std::array<std::string_view, 13> kSignLabels = {"",   "Ов", "Те", "Бл", "Ра", "Ле", "Де",
                                                          "Ве", "Ск", "Ст", "Ко", "Во", "Ры"};

// The point a rule names, resolved for the chart: 0 when it names none or
// the ruler it names is not one of the points 1..10.
int Resolve(int p, const TMarriageChart& chart) {
  // The ruler markers are replaced by the chart's rulers. With Ruler_VII = 5, kRulerVII resolves
  // to 5.
  if (p == kRulerI) p = chart.Ruler_I;
  if (p == kRulerVII) p = chart.Ruler_VII;
  // A plain point outside 1..10, a rule naming no point (0), or a ruler the chart gives outside
  // 1..10 all yield 0, which callers treat as a failed condition.
  return (p >= 1 && p <= 10) ? p : 0;
}

// The lowest house or sign among 1..12 whose bit is set. A mask naming houses 7 and 9 gives 7, and
// an empty mask gives 0.
int First_Bit(std::uint16_t mask) {
  for (int n = 1; n <= 12; ++n)
    if (mask & TMarriageRule::Bit(n)) return n;
  return 0;
}

// Cells hold the aspect angle in degrees. 0, and any value outside both sets, counts as neither
// favourable nor tense.
bool Favourable(int cell) { return cell == 30 || cell == 60 || cell == 120; }
// 255, the value of a point against itself, is in neither set.
bool Tense(int cell) { return cell == 45 || cell == 90 || cell == 180; }

// Keeps the list's order. Rules sharing a text each give their own line when they hold.
std::vector<std::string> Lines_Of(const std::vector<TMarriageRule>& list, const TMarriageChart& chart) {
  std::vector<std::string> lines;
  for (const TMarriageRule& rule : list)
    if (Rule_Holds(rule, chart)) lines.push_back(Rule_Line(rule, chart));
  return lines;
}

}  // namespace

// The arrays are indexed by point number 1..10, while points and aspects are 0-based, hence the p
// - 1 and q - 1.
TMarriageChart Marriage_Chart_Of(const TChartPoints& points, const TAspectMatrix& aspects,
                                 const TCuspSigns& cusp_signs, const THouseRulers& rulers) {
  TMarriageChart c;
  for (int p = 1; p <= 10; ++p) {
    const TChartPoint& e = points[static_cast<std::size_t>(p - 1)];
    // An unavailable point gets house and sign 0, while its aspect score is still copied.
    c.House[p] = e.Unavailable ? 0 : e.House;
    c.Sign[p] = e.Unavailable ? 0 : e.Sign;
    c.Score[p] = e.AspectScore;
    for (int q = 1; q <= 10; ++q) {
      // The diagonal is 255, so a point never forms an aspect with itself.
      c.Cell[p][q] = p == q ? 255
                            : static_cast<int>(aspects[static_cast<std::size_t>(p - 1)]
                                                      [static_cast<std::size_t>(q - 1)]
                                                          .AspectIndex);
    }
  }
  c.Cusp_V_Sign = cusp_signs[5];
  c.Ruler_I = rulers[1];
  c.Ruler_VII = rulers[7];
  return c;
}

bool Rule_Holds(const TMarriageRule& rule, const TMarriageChart& chart) {
  // The cusp V and ruler VII conditions are checked first, since they apply whether or not the
  // rule names a point.
  if (rule.Cusp_V != 0 && chart.Cusp_V_Sign != rule.Cusp_V) return false;
  if (rule.Ruler_VII_Is != 0 && chart.Ruler_VII != rule.Ruler_VII_Is) return false;
  // A rule without a point holds only through one of these two conditions. A rule with no
  // condition at all never holds.
  if (rule.P == 0) return rule.Cusp_V != 0 || rule.Ruler_VII_Is != 0;
  const int p = Resolve(rule.P, chart);
  // A ruler marker whose ruler is not among the points 1..10 makes the rule fail rather than test
  // a wrong point.
  if (p == 0) return false;
  // Masks are tested only when the rule sets them. 0 means any house or sign.
  if (rule.Houses != 0 && !(rule.Houses & TMarriageRule::Bit(chart.House[p]))) return false;
  if (rule.Signs != 0 && !(rule.Signs & TMarriageRule::Bit(chart.Sign[p]))) return false;
  // A zero score meets neither Good nor Poor, so such a point passes only rules without a score
  // condition.
  if (rule.Score == TRuleScore::Good && chart.Score[p] <= 0) return false;
  if (rule.Score == TRuleScore::Poor && chart.Score[p] >= 0) return false;
  // A rule with an aspect condition and no second point, or one whose ruler does not resolve,
  // fails here.
  if (rule.Aspect != TRuleAspect::None) {
    const int q = Resolve(rule.Q, chart);
    if (q == 0) return false;
    const int cell = p == q ? 255 : chart.Cell[p][q];
    if (rule.Aspect == TRuleAspect::At && cell != rule.Angle) return false;
    if (rule.Aspect == TRuleAspect::Favourable && !Favourable(cell)) return false;
    if (rule.Aspect == TRuleAspect::Tense && !Tense(cell)) return false;
  }
  return true;
}

// Lines_Of calls this only for rules that hold, so p, and q for aspect rules, are in 1..10 and the
// chart indexes below stay in range.
std::string Rule_Line(const TMarriageRule& rule, const TMarriageChart& chart) {
  if (rule.Label == TRuleLabel::Whole) return rule.Text;
  const int p = Resolve(rule.P, chart);
  const int q = Resolve(rule.Q, chart);
  // The prefix always begins with the point's glyph. Whole rules returned above never reach it.
  std::string label(kPointLabels[static_cast<std::size_t>(p)]);
  // Only the lowest house or sign of a mask is printed, so a rule over several houses shows just
  // the first.
  const std::string house(kHouseLabels[static_cast<std::size_t>(First_Bit(rule.Houses))]);
  const std::string sign(kSignLabels[static_cast<std::size_t>(First_Bit(rule.Signs))]);
  const std::string other(kPointLabels[static_cast<std::size_t>(q)]);
  const bool good = rule.Score == TRuleScore::Good;
  switch (rule.Label) {
    case TRuleLabel::House_Score:
      // Example: point 7 in house 7 with a good score gives "Са в VII хор. ", padded and followed
      // by the text.
      label += " в " + house + (good ? " хор. " : " пор. ");
      break;
    case TRuleLabel::Sign_Score:
      // Unlike the other score cases, the poor ending here has no trailing space.
      label += " в " + sign + (good ? " хор. " : " пор.");
      break;
    case TRuleLabel::House_Sign_Score:
      label += " в " + house + " в " + sign + (good ? " хор. " : " пор. ");
      break;
    case TRuleLabel::House_At:
      // Prints the angle the rule asks for. It equals the chart's cell, since the rule held.
      label += " в " + house + " " + std::to_string(rule.Angle) + " " + other;
      break;
    case TRuleLabel::House_Favourable:
      // Favourable rules mark the aspect with "+ASP" and tense ones with "-ASP"; the exact angle
      // is not printed.
      label += " в " + house + "+ASP " + other;
      break;
    case TRuleLabel::House_Tense:
      label += " в " + house + "-ASP " + other;
      break;
    case TRuleLabel::Pair:
      // Prints the chart's own cell, so one favourable rule may show 30, 60 or 120 depending on
      // the chart.
      label += " " + std::to_string(chart.Cell[p][q]) + " " + other;
      break;
    case TRuleLabel::Whole:
      break;
  }
  // The prefix is padded with spaces to kRuleLabelWidth so the rule texts line up in one column.
  return Pad_String(label, kRuleLabelWidth, ' ') + rule.Text;
}

const std::vector<TMarriageRule>& Marriage_Rule_List_Man() {
  // Built from the constant array on the first call. Every later call returns the same vector.
  static const std::vector<TMarriageRule> list(std::begin(kManRules), std::end(kManRules));
  return list;
}

const std::vector<TMarriageRule>& Marriage_Rule_List_Woman() {
  // Same as the man's list, from the woman's array.
  static const std::vector<TMarriageRule> list(std::begin(kWomanRules), std::end(kWomanRules));
  return list;
}

// The chart's lines from the man's rules, in list order.
std::vector<std::string> Marriage_Rules_Man(const TMarriageChart& chart) {
  return Lines_Of(Marriage_Rule_List_Man(), chart);
}

// The chart's lines from the woman's rules, in list order.
std::vector<std::string> Marriage_Rules_Woman(const TMarriageChart& chart) {
  return Lines_Of(Marriage_Rule_List_Woman(), chart);
}

std::vector<std::string> Marriage_Report_Lines(const TInData& person, const TMarriageChart& chart) {
  std::vector<std::string> lines;
  // Header line: name, date and time separated by two spaces, then an empty line and the title.
  lines.push_back(person.PersonName + "  " + person.DateText + "  " + person.TimeText);
  lines.emplace_back();
  lines.emplace_back(kMarriageReportTitle);
  std::vector<std::string> rules;
  // Sex must be exactly "M" or "F". Any other value gives a report with its header, title and end
  // but no rule lines.
  if (person.Sex == "M") rules = Marriage_Rules_Man(chart);
  if (person.Sex == "F") rules = Marriage_Rules_Woman(chart);
  lines.insert(lines.end(), rules.begin(), rules.end());
  // The end line follows the rules even when none holds.
  lines.emplace_back(kMarriageReportEnd);
  return lines;
}

// Builds the whole file in memory before one write.
bool Write_Report_File(const std::string& path, const std::vector<std::string>& lines,
                       std::string* error) {
  std::string bytes;
  for (const std::string& line : lines) {
    std::string encoded;
    // The first line that cannot be converted to CP1251 stops the write with an error, and nothing
    // is written.
    if (!Utf8_To_Cp1251(line, encoded, error)) return false;
    bytes += encoded;
    // Every line, the last one included, ends with CRLF.
    bytes += "\r\n";
  }
  return Write_File_Atomic(path, bytes, error);
}

bool Read_Report_File(const std::string& path, std::vector<std::string>& lines, std::string* error) {
  std::string bytes;
  // On a failed read `lines` keeps its previous content; it is cleared only after the bytes are
  // in.
  if (!Read_File_Bytes(path, bytes, error)) return false;
  lines.clear();
  std::size_t i = 0;
  while (i < bytes.size()) {
    // CR, LF and CRLF each end a line, and a final terminator adds no empty line. Example:
    // "a\r\rb" gives "a", "" and "b"; "a\n\rb" also gives three lines, as LF followed by CR is two
    // ends.
    std::size_t end = bytes.find_first_of("\r\n", i);
    if (end == std::string::npos) end = bytes.size();
    // Each line is decoded from CP1251 on its own, without its terminator.
    lines.push_back(Cp1251_To_Utf8(std::string_view(bytes).substr(i, end - i)));
    i = end;
    // A CR consumes a directly following LF as the same line end, so CRLF files give no empty
    // lines between lines.
    if (i < bytes.size() && bytes[i] == '\r') {
      ++i;
      if (i < bytes.size() && bytes[i] == '\n') ++i;
    } else if (i < bytes.size() && bytes[i] == '\n') {
      ++i;
    }
  }
  return true;
}
