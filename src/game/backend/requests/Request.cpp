/*
 * Passes requests on to the JCloudFunction singleton and turns result codes into texts for the
 * player. A storage failure arrives as an error string: StorageFailureOf maps it to a JNetResult,
 * IsStorageFailure recognises that result as a number, and GetErrorMessage finds its text. Nothing
 * here keeps state between calls.
 */
#include "game/backend/requests/Request.h"

#include "game/backend/JCloudFunction.h"
#include "game/framework/text/OrvikTrans.h"
#include "rules/JNetResult.h"
#include "services/FunctionService.h"

namespace Common::JNet {
namespace {

using enum JNetResult;

// GetErrorMessage supplies the result for {0}. Texts without {0} are given the result too but show
// no code.
constexpr const char* RetryText = "오류가 발생했습니다. (오류코드:{0}) 재접속 후 다시 시도해주세요.";
constexpr const char* ContactText = "오류가 발생했습니다. (오류코드:{0}) 고객 센터에 문의해 주십시오.";

// Every other code sends the player to support.
constexpr std::pair<JNetResult, const char*> Messages[] = {
    {ShortOfEnergy, "날개가 부족합니다."},
    {ShortOfCash, "보석이 부족합니다."},
    {ShortOfGold, "골드가 부족합니다."},
    {NoUser, "유저가 존재하지 않습니다."},
    {ShortOfSkillPoint, "스킬 포인트가 부족합니다."},
    {NoItem, "아이템이 존재하지 않습니다."},
    {ShortOfStone, "마법석이 부족합니다."},
    {NotFreeGachaBoxTime, "무료 오픈 시간이 아닙니다."},
    {ShortOfInfiniteEnergy, "무한던전 활동력이 부족합니다."},
    {ShortOfEventEnergy, RetryText},
    {ShortOfBossDoubleEnergy, RetryText},
    {ShortOfMythicStone, RetryText},
    {ShortOfMythicRes, RetryText},
    {MaxAwakenLevel, RetryText},
    {OnCooltime, "광고 보상 쿨타임이 진행 중입니다. 반복해서 발생하는 경우 고객센터에 문의해 주십시오."},
    {ShortOfMagicPowerStone, RetryText},
    {ShortOfCommonEnergy, RetryText},
    {ShortOfDimensionEnergy, RetryText},
    {SyncError, "데이터 동기화에 문제가 발생하였습니다. 앱을 재시작 해주세요."},
    {AlreadyDone, "이미 처리되었습니다. 앱을 다시 시작해주세요."},
    {SameGroupCouponUsed, "같은 종류의 쿠폰을 이미 사용하셨습니다."},
    {UsedCoupon, "이미 사용된 쿠폰입니다."},
    {ExpiredCoupon, "사용기한이 만료된 쿠폰입니다."},
    {LimitedCoupon, "사용 제한이 초과된 쿠폰입니다."},
    {DuplicatedCoupon, "중복된 쿠폰이 존재합니다."},
    {NoCoupon, "올바른 쿠폰 번호를 입력하세요."},
    {PurchaseVerifyError, "결제 오류가 발생했습니다. 설정창의 고객 문의를 통해 신고해 주십시오."},
    {InfiniteDungeonIsClosed, "무한던전 랭킹 정산 진행으로 입장이 불가능합니다."},
    {RedisErrorTryAgain, "서버 장애가 발생하였습니다. 다시 시도합니다."},
    {StorageReadOnly, "데이터 폴더에 쓸 수 없어 게임을 저장할 수 없습니다."},
    {StorageFull, "저장 공간이 가득 차서 게임 데이터를 저장할 수 없습니다."},
    {StorageUnavailable, "저장된 게임 데이터를 열 수 없습니다."},
    {InternalNetworkError, "네트워크 상태를 확인 후 다시 시도하세요."},
};

} // namespace

void Send(const std::string& function, const Value& request, const ReplyCallback& callback,
          const ErrorCallback& errorCallback, BackImageType backImage) {
    JCloudFunction::Instance->Call(function, request, callback, errorCallback, backImage);
}

// These are the results that StorageFailureOf can return besides None. A further storage result
// needs a place in both functions and in Messages, or the player gets ContactText.
bool IsStorageFailure(int code) {
    const auto result = static_cast<JNetResult>(code);
    return result == StorageReadOnly || result == StorageFull || result == StorageUnavailable;
}

JNetResult StorageFailureOf(std::string_view errorCode) {
    if (errorCode == FunctionError::StorageFull) return StorageFull;
    if (errorCode == FunctionError::StorageReadOnly) return StorageReadOnly;
    // Damaged data and storage that cannot be opened share one result, so the player reads the
    // same text for both.
    if (errorCode == FunctionError::StorageDamaged || errorCode == FunctionError::StorageUnavailable)
        return StorageUnavailable;
    return None;
}

std::string GetErrorMessage(int code) {
    const auto result = static_cast<JNetResult>(code);
    // Success and Maintenance give an empty string, so a caller has no text to show for them.
    if (result == Success || result == Maintenance) return "";
    if (result == GooglePlayLoginFailed) {
        // InternalNetworkError has its own entry in Messages, so this call to itself goes one
        // level deep and ends there.
        return OrvikTrans::Str("GooglePlay 로그인에 실패하였습니다.") + " " +
               GetErrorMessage(static_cast<int>(InternalNetworkError));
    }
    for (const auto& [known, text] : Messages) {
        if (known == result) return OrvikTrans::Str(text, result);
    }
    return OrvikTrans::Str(ContactText, result);
}

} // namespace Common::JNet
